// The face names of the window descriptions mapped to installed fonts, and the application font.
#pragma once

namespace rc {

// Reads the aliases compiled in as :/font_aliases.json and installs them as font substitutions.
void MapFonts();

}  // namespace rc
