#include "FontAtlas.h"

#include "ScreenDecor.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace vh::client {

namespace {

// Design pixels of the ladder's steps: every size the screens use up to 36, then fewer; the larger
// ones carry only the Latin letters and digits. Bold is used less (the title, floating texts, <b>):
// it gets every other step.
constexpr float kSteps[] = {11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 48, 64, 96};
constexpr float kBoldSteps[] = {11, 13, 15, 18, 22, 28, 36, 48, 64, 96};
constexpr float kLargeStep = 48;
// Latin, the typographic quotes and dashes, and the four arrows: what the language table and the
// client's own texts use.
constexpr ImWchar kTextRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x2190, 0x2193, 0};
constexpr ImWchar kLatinRanges[] = {0x0020, 0x007E, 0};

bool present(const char* path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

} // namespace

bool FontAtlas::stale(float scale) const {
    return scale_ <= 0 || std::fabs(scale - scale_) > 0.1f * scale_;
}

void FontAtlas::build(float scale) {
    ImGuiIO& io = ImGui::GetIO();
    bool rebuilding = io.Fonts->TexID != nullptr;
    if (rebuilding) ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();
    steps_.clear();
    scale_ = scale;

    bool regular = present(kRegularFont.path), bold = present(kBoldFont.path);
    icons_ = present(kIconFont.path);
    if (!reported_) {
        for (const FontFile& f : kFontFiles)
            if (!present(f.path))
                std::cerr << "vardenhall-client: " << f.path << " is missing (" << f.package << "); "
                          << (&f == &kIconFont ? "drawing without icons" : "using the built-in font") << '\n';
        reported_ = true;
    }
    if (!regular) {
        ImFont* builtIn = io.Fonts->AddFontDefault();
        steps_.push_back({13, builtIn, nullptr});
    } else {
        ImFontConfig cfg;
        cfg.OversampleH = 1;
        // ImGui's own windows (pause menu, settings, overlay) use the first font.
        io.Fonts->AddFontFromFileTTF(kRegularFont.path, 15, &cfg, kTextRanges);
        static std::vector<ImWchar> iconRanges;
        iconRanges.clear();
        for (uint32_t cp : icons::kAll) {
            iconRanges.push_back(static_cast<ImWchar>(cp));
            iconRanges.push_back(static_cast<ImWchar>(cp));
        }
        iconRanges.push_back(0);
        float last = 0;
        for (float design : kSteps) {
            float px = std::round(std::max(kMinPixels, design * scale));
            if (px <= last) continue;
            last = px;
            const ImWchar* ranges = design >= kLargeStep ? kLatinRanges : kTextRanges;
            Step step{px, nullptr, nullptr};
            step.regular = io.Fonts->AddFontFromFileTTF(kRegularFont.path, px, &cfg, ranges);
            if (icons_) {
                ImFontConfig merge = cfg;
                merge.MergeMode = true;
                merge.GlyphMinAdvanceX = px;
                io.Fonts->AddFontFromFileTTF(kIconFont.path, px, &merge, iconRanges.data());
            }
            if (bold && std::find(std::begin(kBoldSteps), std::end(kBoldSteps), design) != std::end(kBoldSteps))
                step.bold = io.Fonts->AddFontFromFileTTF(kBoldFont.path, px, &cfg, ranges);
            steps_.push_back(step);
        }
    }
    io.Fonts->Build();
    if (rebuilding) ImGui_ImplOpenGL3_CreateFontsTexture();
}

ImFont* FontAtlas::pick(float pixels, bool bold) const {
    if (steps_.empty()) return ImGui::GetFont();
    ImFont* largest = nullptr;
    for (const Step& s : steps_) {
        ImFont* f = bold && s.bold ? s.bold : bold ? nullptr : s.regular;
        if (!f) continue;
        largest = f;
        if (s.pixels >= pixels - 0.5f) return f;
    }
    // No bold face at all: regular.
    return largest ? largest : pick(pixels, false);
}

} // namespace vh::client
