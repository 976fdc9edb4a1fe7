#pragma once

namespace app {

// Makes the program's own user controls known to the definition loader
// under "Quorvel.<Class>". Called once at start-up (and by tests).
void registerControlClasses();

} // namespace app
