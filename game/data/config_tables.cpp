#include "game/data/config_tables.h"

#include "game/data/all_tables.h"

namespace sweetfall {

ConfigTables::ConfigTables(const MyData& data, sf::Log& log, SharedTables* shared)
    : data_(data), log_(log), shared_(shared) {}

// Defined here, where every table class is complete.
ConfigTables::~ConfigTables() = default;

}  // namespace sweetfall
