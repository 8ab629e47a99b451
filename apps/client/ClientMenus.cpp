// The windows drawn over the game with ImGui: the developer overlay (F1) with its console prompt,
// the pause menu and the settings (bindings, volume, mute).
#include "Client.h"

#include "platform/Handlers.h"
#include "platform/SceneManager.h"
#include "player/PlayerActionController.h"

#include <imgui.h>

#include <iostream>
#include <numeric>

namespace vh::client {

void Client::drawOverlay() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(460, 420), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    // Begin returns false when the window is collapsed, yet End is still due. The command line is
    // not drawn then, so it must not go on claiming the keyboard.
    if (!ImGui::Begin("Developer (F1)", &showOverlay_)) {
        promptHasFocus_ = false;
        ImGui::End();
        return;
    }
    auto avg = [](const std::deque<double>& d) {
        return d.empty() ? 0.0 : std::accumulate(d.begin(), d.end(), 0.0) / static_cast<double>(d.size());
    };
    ImGui::Text("frame %.2f ms  (game %.2f ms, drawing %.2f ms)", avg(frameMs_), avg(tickMs_), avg(drawMs_));
    const FrameProfile& p = engine_->profile();
    ImGui::Text("scene %.0f  start %.0f  fixed %.0f (%d steps)  physics %.0f us", p.sceneUs, p.startUs,
                p.fixedUs, p.fixedSteps, p.physicsUs);
    ImGui::Text("input %.0f  update %.0f  animate %.0f  destroy %.0f  gui %.0f us", p.inputUs, p.updateUs,
                p.animateUs, p.destroyUs, p.guiUs);
    ImGui::Text("objects %zu live, %zu in store; %d shapes drawn; scene %s", engine_->liveObjects().size(),
                engine_->objectCount(), world_->drawnShapes(), SceneManager::activeSceneName().c_str());
    if (startupMs_ >= 0) ImGui::Text("start-up to the title: %.0f ms", startupMs_);
    ImGui::Separator();
    // The negative height leaves one row free below the log for the command line.
    ImGui::BeginChild("console", ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true);
    for (const std::string& line : promptLog_)
        ImGui::TextUnformatted(line.c_str());
    // Follows new lines only if the log is already at its end, so scrolling up to read is not
    // undone by the next frame.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    ImGui::SetNextItemWidth(-1);
    // Kept aside before the request is cleared: the input line is not active yet in the frame that
    // asks for the focus, and promptHasFocus_ below must already count it.
    bool refocus = focusPrompt_;
    if (focusPrompt_) {
        ImGui::SetKeyboardFocusHere();
        focusPrompt_ = false;
    }
    if (ImGui::InputText("##command", promptBuffer_, sizeof promptBuffer_,
                         ImGuiInputTextFlags_EnterReturnsTrue)) {
        std::string line = promptBuffer_;
        promptBuffer_[0] = 0;
        promptLog_.push_back("> " + line);
        // The command's output lands in promptOut_ and promptErr_, which are emptied into the log
        // below. A line that failed is recorded only as a comment, so the recording keeps it
        // without running it.
        Console::Outcome outcome = prompt_->executeLine(line);
        // The game heard it: a recording replays it as typed.
        if (outcome == Console::Outcome::Ok || outcome == Console::Outcome::ExpectationFailed)
            recorder_.line(line);
        else if (outcome == Console::Outcome::Failed)
            recorder_.comment("failed at the prompt: " + line);
        // Both streams are emptied after each command, or its output would show again with the
        // next one. str("") drops the text, and clear() resets the state flags.
        for (std::ostringstream* s : {&promptOut_, &promptErr_}) {
            std::istringstream in(s->str());
            for (std::string l; std::getline(in, l);)
                promptLog_.push_back(l);
            s->str("");
            s->clear();
        }
        while (promptLog_.size() > 300)
            promptLog_.pop_front();
        // Enter ends the editing, so the focus is asked back for the item just drawn, which is
        // what -1 means, and several commands can be typed in a row.
        ImGui::SetKeyboardFocusHere(-1);
        refocus = true;
    }
    // While the line has the keyboard (or is about to get it back after Enter) the game hears no key.
    bool had = promptHasFocus_;
    promptHasFocus_ = refocus || ImGui::IsItemActive();
    // Only on gaining the keyboard is everything held let go, so the hero does not walk on while
    // someone types.
    if (promptHasFocus_ && !had) router_->releaseAll();
    ImGui::End();
}

void Client::drawPause() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(260, 0));
    // The keys and the pad walk the menu at once.
    if (focusPause_) {
        ImGui::SetNextWindowFocus();
        focusPause_ = false;
    }
    ImGui::Begin("Paused", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove);
    ImVec2 full(-1, 0);
    // Goes through setPaused rather than clearing the flag, so the settings window closes with the
    // pause menu.
    if (ImGui::Button("Resume", full)) setPaused(false);
    // Saving is the battle screen's own save button; other screens have nothing to save.
    bool canSave = Handlers::has("PlayerActionController.saveClick") &&
                   engine_->firstComponentOfType("PlayerActionController") != nullptr;
    // canSave is worked out once and used for both calls, so BeginDisabled and EndDisabled stay
    // paired even if the save changes what it was based on.
    if (!canSave) ImGui::BeginDisabled();
    if (ImGui::Button("Save", full)) {
        Handlers::invoke("PlayerActionController.saveClick");
        recorder_.line("call PlayerActionController.saveClick");
        showNotice(PlayerActionController::finishSaveNotice()); // what the battle screen's notice says
    }
    if (!canSave) ImGui::EndDisabled();
    if (ImGui::Button("Settings", full)) showSettings_ = true;
    if (ImGui::Button("Quit", full)) running_ = false;
    ImGui::End();
}

void Client::drawSettings() {
    // Beside the pause menu, not over it.
    ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 16, 16), ImGuiCond_FirstUseEver, ImVec2(1, 0));
    ImGui::SetNextWindowSize(ImVec2(520, 0), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Settings", &showSettings_)) {
        ImGui::End();
        return;
    }
    if (ImGui::BeginTable("bindings", 3, ImGuiTableFlags_Borders)) {
        ImGui::TableSetupColumn("action");
        ImGui::TableSetupColumn("key");
        ImGui::TableSetupColumn("controller");
        ImGui::TableHeadersRow();
        for (size_t i = 0; i < kActionCount; ++i) {
            auto a = static_cast<Action>(i);
            // Buttons in different rows can carry the same text, such as "-" for two actions
            // without a controller button. The row number keeps their ImGui ids apart, and the
            // hidden "##key" and "##pad" do so within a row.
            ImGui::PushID(static_cast<int>(i));
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(std::string(actionName(a)).c_str());
            ImGui::TableNextColumn();
            std::string key = rebind_.key == a ? "press a key..." : bindings_.key(a);
            // This only marks the action as waiting. The next fresh key press in onKeyDown binds
            // it, or cancels on Escape or F1, and ends the wait; controller buttons work likewise
            // through onControllerButtonDown.
            if (ImGui::Button((key + "##key").c_str(), ImVec2(-1, 0))) rebind_.key = a;
            ImGui::TableNextColumn();
            std::string pad = rebind_.button == a ? "press a button..." : bindings_.button(a);
            if (pad.empty()) pad = "-";
            if (ImGui::Button((pad + "##pad").c_str(), ImVec2(-1, 0))) rebind_.button = a;
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    float volume = bindings_.volume;
    if (ImGui::SliderFloat("volume", &volume, 0, 1)) {
        // The sound follows the slider while it is dragged, but the file is written only once it
        // is let go, not on each step.
        bindings_.volume = synth_.volume = volume;
    }
    if (ImGui::IsItemDeactivatedAfterEdit()) saveSettings();
    if (ImGui::Checkbox("mute", &bindings_.mute)) {
        synth_.mute = bindings_.mute;
        saveSettings();
    }
    if (!synth_.isOpen()) ImGui::TextUnformatted("no sound device: playing in silence");
    if (ImGui::Button("Default bindings")) {
        // Volume and mute are carried over, so only the keys and buttons go back to their defaults
        // and the synth needs no update.
        Bindings d = Bindings::defaults();
        d.volume = bindings_.volume;
        d.mute = bindings_.mute;
        bindings_ = d;
        saveSettings();
    }
    ImGui::End();
}

// A failed write leaves the new settings in force for this run; the player sees a notice and the
// error stream gets the same message.
void Client::saveSettings() {
    std::string error;
    if (!saveBindings(bindingsPath_, bindings_, error)) {
        showNotice(error);
        std::cerr << "vardenhall-client: " << error << '\n';
    }
}

} // namespace vh::client
