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

// Design pixels of the ladder's steps; the larger ones carry only the Latin letters and digits.
constexpr float kSteps[] = {13, 17, 22, 28, 36, 48, 64, 96};
constexpr float kLargeStep = 48;
// Latin, general punctuation (quotes, dashes) and arrows: what the language table uses.
constexpr ImWchar kTextRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x2190, 0x21FF, 0};
constexpr ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0};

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
        steps_.push_back({13, builtIn, builtIn});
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
            step.bold = bold ? io.Fonts->AddFontFromFileTTF(kBoldFont.path, px, &cfg, ranges) : step.regular;
            steps_.push_back(step);
        }
    }
    io.Fonts->Build();
    if (rebuilding) ImGui_ImplOpenGL3_CreateFontsTexture();
}

ImFont* FontAtlas::pick(float pixels, bool bold) const {
    if (steps_.empty()) return ImGui::GetFont();
    for (const Step& s : steps_)
        if (s.pixels >= pixels - 0.5f) return bold ? s.bold : s.regular;
    return bold ? steps_.back().bold : steps_.back().regular;
}

} // namespace vh::client
