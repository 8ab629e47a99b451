#pragma once
// The battle screen as shipped, on the chapter scene of the player tests, with the book's twelve
// pictures in the resource table and a get-ready advert network.
#include "platform/Input.h"
#include "platform/SimulatedAdsSdk.h"
#include "player/BattleFixture.h"

namespace vh::test {

class ActivitiesBattle : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        std::string sprites = R"("sprite/wizard_avatar": {}, "sprite/stalker_avatar": {})";
        for (int page = 1; page <= 12; ++page)
            sprites += ", \"sprite/end_pic/" + std::to_string(page) + "\": {}";
        writeFile(dir / "assets" / "resources.json", "{\"sprites\": {" + sprites + "}}");
        sdk().config().loadDelay = 0.5f;
        sdk().config().watchTime = 2.0f;
    }
    SimulatedAdsSdk& sdk() { return dynamic_cast<SimulatedAdsSdk&>(engine->ads()); }
    void tap(const std::string& name) {
        engine->input().queueTap(name);
        frames(1);
        ASSERT_FALSE(engine->input().lastTapFailed()) << engine->input().lastTapError();
    }
};

} // namespace vh::test
