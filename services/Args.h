#pragma once
// A general record of ten numbered text arguments and an operation name, for
// native calls that take their arguments as one JSON object.

#include <string>

#include "engine/core/Fields.h"

struct Args {
  std::string arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10;
  std::string operation;

  void Reflect(engine::Fields& f) {
    f("arg1", arg1);
    f("arg2", arg2);
    f("arg3", arg3);
    f("arg4", arg4);
    f("arg5", arg5);
    f("arg6", arg6);
    f("arg7", arg7);
    f("arg8", arg8);
    f("arg9", arg9);
    f("arg10", arg10);
    f("operation", operation);
  }
};
