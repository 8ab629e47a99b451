#pragma once
// The final scene: it records the ending and shows the pictures of the unlocked book pages in turn,
// five seconds each, with their texts; its button carries play on in the first chapter.
#include "platform/Image.h"
#include "platform/Text.h"

#include <string>
#include <vector>

namespace vh {

class VictoryAction : public Behaviour {
    VH_COMPONENT(VictoryAction)
public:
    static constexpr float kPictureSeconds = 5;
    static constexpr const char* kEndMission = "End";

    Ref<Text> finalWords;
    Ref<Image> image;
    float colddown = 0;
    int32_t count = 0;
    std::vector<std::string> bookList;

    void exit();

    void awake() override;
    void update() override;
};

} // namespace vh
