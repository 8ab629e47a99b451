#pragma once
// The fonts the screens are drawn in: DejaVu Sans (regular and bold) with the icons of Font Awesome
// merged in, baked at a ladder of sizes for the window's present scale, so a text is drawn from the
// size at or just above its own (a 96-pixel title is not a 48-pixel atlas blown up). The ladder is
// baked again when the window's scale changes. No text is drawn smaller than kMinPixels, so a small
// window stays readable.
//
// kFontFiles is every font file the client opens, in one place: the browser build preloads the same
// list. They are the Debian packages' files at their fixed paths (scripts/install-deps.sh installs
// them); a missing one is reported and ImGui's built-in font stands in.
#include <vector>

struct ImFont;

namespace vh::client {

struct FontFile {
    const char* role;
    const char* path;
    const char* package;
};

inline constexpr FontFile kRegularFont{"regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "fonts-dejavu-core"};
inline constexpr FontFile kBoldFont{"bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                    "fonts-dejavu-core"};
inline constexpr FontFile kIconFont{"icons", "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
                                    "fonts-font-awesome"};
inline constexpr FontFile kFontFiles[] = {kRegularFont, kBoldFont, kIconFont};

class FontAtlas {
public:
    static constexpr float kMinPixels = 11;

    // Bakes the ladder for a design-to-window scale. Call between frames: the GL texture is made again
    // when ImGui's renderer has one already.
    void build(float scale);
    // The scale has moved far enough from the baked one to bake again.
    bool stale(float scale) const;

    // The font to draw `pixels`-high text in.
    ImFont* pick(float pixels, bool bold) const;
    bool hasIcons() const { return icons_; }

private:
    struct Step {
        float pixels;
        ImFont* regular;
        ImFont* bold;
    };
    std::vector<Step> steps_;
    float scale_ = 0;
    bool icons_ = false;
    bool reported_ = false;
};

} // namespace vh::client
