// A driver compiles a shader anew for each state that it is first used in, which can take several frames' time.
#pragma once

namespace pellora {

/// Draws a speck in each of the common states, so that the wait falls at the start and not into play. The view must be
/// open, and the frame that this draws is not one to show.
void warmUpRenderer();

}  // namespace pellora
