#pragma once
// The four stacked layers of the interface. Each layer is a container of its own, drawn in this
// order (later on top); within a layer the panel shown most recently is on top.

namespace sweetfall {

enum class MyUILayer {
  _meun = 0,      // one instance per panel name
  _nor = 1,       // one instance per panel name; the default layer
  _Multiple = 2,  // one instance per panel name
  _Mul = 3,       // any number of instances per panel name
};

}  // namespace sweetfall
