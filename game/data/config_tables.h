#pragma once
// The run's configuration tables. Each table is created and loaded on its first Instance<T>()
// and kept, unchanged, until this object is destroyed; a reference it hands out lives as long.
// A load that fails throws sf::DataError and publishes nothing, so the next access of that
// table loads it again from its file. Over a SharedTables, a table's rows come from there
// instead of its file (headless runs by the thousand share one).
//
// Instance<T>() needs T's own header (for example game/data/data_key.h); T is one of the
// fifteen table classes declared below.

#include <memory>
#include <tuple>

#include "game/data/shared_tables.h"

namespace sf {
class Log;
}

namespace sweetfall {

class MyData;
class DataGameObj;
class DataGameTop;
class DataGameDown;
class DataGameFloor;
class DataGameCollect;
class DataGameAudio;
class DataKey;
class DataKeyBox;
class DataLevelBox;
class DataStarBox;
class DataShop;
class DataSign;
class DataSpine;
class DataCatTask;
class DataPropsCoin;

class ConfigTables {
 public:
  // `data` and `log` (and `shared`, when given) must outlive this object and every table it
  // hands out.
  ConfigTables(const MyData& data, sf::Log& log, SharedTables* shared = nullptr);
  ~ConfigTables();
  ConfigTables(const ConfigTables&) = delete;
  ConfigTables& operator=(const ConfigTables&) = delete;

  template <class T>
  T& Instance() {
    std::unique_ptr<T>& slot = std::get<std::unique_ptr<T>>(tables_);
    if (!slot) {
      slot = shared_ != nullptr ? std::make_unique<T>(shared_->Get<T>(), log_)
                                : std::make_unique<T>(data_, log_);
    }
    return *slot;
  }

 private:
  const MyData& data_;
  sf::Log& log_;
  SharedTables* shared_;
  std::tuple<std::unique_ptr<DataGameObj>, std::unique_ptr<DataGameTop>,
             std::unique_ptr<DataGameDown>, std::unique_ptr<DataGameFloor>,
             std::unique_ptr<DataGameCollect>, std::unique_ptr<DataGameAudio>,
             std::unique_ptr<DataKey>, std::unique_ptr<DataKeyBox>, std::unique_ptr<DataLevelBox>,
             std::unique_ptr<DataStarBox>, std::unique_ptr<DataShop>, std::unique_ptr<DataSign>,
             std::unique_ptr<DataSpine>, std::unique_ptr<DataCatTask>,
             std::unique_ptr<DataPropsCoin>>
      tables_;
};

}  // namespace sweetfall
