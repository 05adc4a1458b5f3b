#pragma once

namespace cf {

// Stand-in map content and hero bodies: named, tagged objects at the
// resource paths the tables name, until the real bodies are authored.
void registerPlaceholderBodies();

} // namespace cf
