#include "game/data/config_tables.h"

#include "game/data/all_tables.h"

namespace sweetfall {

ConfigTables::ConfigTables(const MyData& data, sf::Log& log) : data_(data), log_(log) {}

// Defined here, where every table class is complete.
ConfigTables::~ConfigTables() = default;

}  // namespace sweetfall
