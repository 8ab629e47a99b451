/*
 * Mirrors advert readiness onto a button on each update, starts the diamond advert on request, and
 * builds share links. awake caches the widgets that update then drives, and publishes the diamond
 * label that RewardedAdsScript writes after a reward. Sharing is static and needs no button: a
 * link format is picked by type and its placeholders are filled with escaped text.
 */
#include "ads/RewardedAdsButton.h"

#include "activities/BuyBackAction.h"
#include "ads/AdSettings.h"
#include "ads/RewardedAdsScript.h"
#include "content/Constant.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/StaticReset.h"

namespace vh {

Ref<Text> RewardedAdsButton::diamond_text_public;
VH_RESET_STATICS(RewardedAdsButton::diamond_text_public);

namespace {

// The search resumes past the inserted value, so a value containing the key is not expanded again.
// The key must not be empty, or the loop would not end.
std::string replaceAll(std::string text, std::string_view key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

} // namespace

void RewardedAdsButton::awake() {
    myButton = gameObject().getComponent<Button>();
    watchAdsText = gameObject().getComponentInChildren<Text>(true);
    diamond_text_public = diamond_text;
}

void RewardedAdsButton::update() {
    const bool ready = RewardedAdsScript::canShow();
    if (Button* button = myButton.get()) {
        if (button->interactable != ready) button->interactable = ready;
        if (Image* look = button->gameObject().getComponent<Image>()) {
            const Color tint = ready ? Color::white() : Color::grey();
            if (look->color != tint) look->color = tint;
        }
    }
    if (Text* label = watchAdsText.get()) {
        const std::string& text = ready ? Constant::WATCH_ADS_TEXT : Constant::WATCH_ADS_LOAD_TEXT;
        if (label->text != text) label->text = text;
    }
}

void RewardedAdsButton::ShowRewardedVideo() {
    // The revive panel is modal: it offers its own advert.
    if (BuyBackAction::panelShown()) return;
    // What the reward is gets decided by isAdback when it arrives, not here; with no advert to
    // show, this does nothing.
    RewardedAdsScript::show(&RewardedAdsScript::HandleUserEarnedReward);
}

std::string RewardedAdsButton::escapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // char may be signed; without the cast a byte above 0x7F could give a negative index into
        // kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // High digit first: '/' is 0x2F and becomes %2F.
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string RewardedAdsButton::shareLink(int32_t type) {
    const char* format = AdSettings::shareSendFormat;
    switch (type) {
    case 1:
        format = AdSettings::shareMessageFormat;
        break;
    case 2:
        format = AdSettings::shareMicroblogFormat;
        break;
    case 3:
        format = AdSettings::shareSocialFormat;
        break;
    case 4:
        format = AdSettings::shareSocial2Format;
        break;
    default:
        break;
    }
    // Escaping turns braces into %7B and %7D, so the shared text cannot bring in a {url} for the
    // second pass to fill.
    std::string link = replaceAll(format, "{text}", escapeDataString(AdSettings::shareText));
    return replaceAll(std::move(link), "{url}", escapeDataString(AdSettings::storePageUrl));
}

void RewardedAdsButton::shareRewared(int32_t type) {
    Application::openURL(shareLink(type));
}

} // namespace vh
