// Some things cost several frames' time when they are first done: a driver compiles a shader anew for each state that
// it is used in, and the system hands out memory a page at a time.
#pragma once

namespace pellora {

/// Pays those costs at the start, so that they do not fall into play. The view must be open, and the frame that this
/// draws is not one to show.
void warmUpRenderer();

}  // namespace pellora
