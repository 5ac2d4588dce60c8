// Building texts.
#pragma once

#include <string>

namespace pellora {

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}
