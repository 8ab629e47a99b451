#include "content/Constant.h"

#include <map>

namespace vh {

const std::string Constant::WATCH_ADS_TEXT = "Get Diamond";
const std::string Constant::WATCH_ADS_LOAD_TEXT = "[Download Diamond]";
const std::string Constant::WATCH_ADS_BACK_TEXT = "Respawn";
const std::string Constant::WATCH_ADS_BACK_LOAD_TEXT = "Loading Ad";
const std::string Constant::SKILL_NAME_1 = "Bless Sheild";
const std::string Constant::SKILL_NAME_2 = "Sprint";
const std::string Constant::SKILL_NAME_3 = "Curse Power";
const std::string Constant::SKILL_NAME_4 = "Rejuvenation";
const std::string Constant::SKILL_GIFT_NAME_1_1 = "Defense Class";
const std::string Constant::SKILL_GIFT_NAME_1_2 = "Assassination Class";
const std::string Constant::SKILL_GIFT_NAME_1_3 = "Magic Class";
const std::string Constant::SKILL_GIFT_NAME_2_1 = "Ember Class";
const std::string Constant::SKILL_GIFT_NAME_2_2 = "Frost Class";
const std::string Constant::SKILL_GIFT_NAME_2_3 = "Fight Class";
const std::string Constant::SKILL_GIFT_NAME_3_1 = "Wind Class";
const std::string Constant::SKILL_GIFT_NAME_3_2 = "Mountain Class";
const std::string Constant::SKILL_GIFT_NAME_3_3 = "Fire Class";
const std::string Constant::SKILL_DES_1 = "Adds a shield to the player, the shield can block all damage. Duration:1.0s. Consumes energy:50. Cooldown:4s";
const std::string Constant::SKILL_DES_2 = "Player movement speed is greatly increased and get 10% attack steal health. Duration:2s. Cooldown:8s";
const std::string Constant::SKILL_DES_3 = "Temporarily increase the player's attack by 100%. Duration:6s. Consumes energy:100. Cooldown:15s";
const std::string Constant::SKILL_DES_4 = "Recover 10% HP per second (used in battle is halved). Duration:10s. Cooldown:30s";
const std::string Constant::SKILL_GIFT_DES_1_1_1 = "";
const std::string Constant::SKILL_GIFT_DES_1_1_2 = "";
const std::string Constant::SKILL_GIFT_DES_1_1_3 = "";
const std::string Constant::SKILL_GIFT_DES_1_2_1 = "Permanently increase the player's HP, increase HP=200*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_1_2_2 = "";
const std::string Constant::SKILL_GIFT_DES_1_2_3 = "";
const std::string Constant::SKILL_GIFT_DES_1_3_1 = "";
const std::string Constant::SKILL_GIFT_DES_1_3_2 = "";
const std::string Constant::SKILL_GIFT_DES_1_3_3 = "";
const std::string Constant::SKILL_GIFT_DES_1_4_1 = "";
const std::string Constant::SKILL_GIFT_DES_1_4_2 = "";
const std::string Constant::SKILL_GIFT_DES_1_4_3 = "";
const std::string Constant::SKILL_GIFT_DES_2_1_1 = "";
const std::string Constant::SKILL_GIFT_DES_2_1_2 = "";
const std::string Constant::SKILL_GIFT_DES_2_1_3 = "";
const std::string Constant::SKILL_GIFT_DES_2_2_1 = "";
const std::string Constant::SKILL_GIFT_DES_2_2_2 = "";
const std::string Constant::SKILL_GIFT_DES_2_2_3 = "";
const std::string Constant::SKILL_GIFT_DES_2_3_1 = "";
const std::string Constant::SKILL_GIFT_DES_2_3_2 = "";
const std::string Constant::SKILL_GIFT_DES_2_3_3 = "";
const std::string Constant::SKILL_GIFT_DES_2_4_1 = "";
const std::string Constant::SKILL_GIFT_DES_2_4_2 = "";
const std::string Constant::SKILL_GIFT_DES_2_4_3 = "Extra create a magic shield, which can absorb 50% of the damage each time. Maximum absorbed = (skill lv) * 520, or lasts 12 seconds";
const std::string Constant::SKILL_GIFT_DES_3_1_1 = "";
const std::string Constant::SKILL_GIFT_DES_3_1_2 = "";
const std::string Constant::SKILL_GIFT_DES_3_1_3 = "";
const std::string Constant::SKILL_GIFT_DES_3_2_1 = "";
const std::string Constant::SKILL_GIFT_DES_3_2_2 = "";
const std::string Constant::SKILL_GIFT_DES_3_2_3 = "";
const std::string Constant::SKILL_GIFT_DES_3_3_1 = "";
const std::string Constant::SKILL_GIFT_DES_3_3_2 = "";
const std::string Constant::SKILL_GIFT_DES_3_3_3 = "";
const std::string Constant::SKILL_GIFT_DES_3_4_1 = "";
const std::string Constant::SKILL_GIFT_DES_3_4_2 = "";
const std::string Constant::SKILL_GIFT_DES_3_4_3 = "";
const std::string Constant::SKILL_GIFT_NOTICE_1 = "Current Skill Level:";
const std::string Constant::SKILL_GIFT_NOTICE_2 = "unlearnable";
const std::string Constant::STATUS_UNDEFEATED = "Not Downable";
const std::string Constant::STATUS_STUN = "Stun";
const std::string Constant::STATUS_SUPERARMOR = "Super Armor";
const std::string Constant::STATUS_HITTED = "Hit";
const std::string Constant::MISSION_1 = "1.Defeat Night Watcher-Taurus then enter the Portal.";
const std::string Constant::MISSION_1_1 = "1-1.Defeat the Lord in the Misty Woods";
const std::string Constant::MISSION_2 = "2.Defeat Night Watcher-Ursa then enter the Portal.";
const std::string Constant::MISSION_2_1 = "2-1.Defeat the Lord in the Sun Desert";
const std::string Constant::MISSION_3 = "3.Defeat Night Watcher-Aquarius then enter the Portal.";
const std::string Constant::MISSION_3_1 = "3-1.Defeat the Lord in the Dragon Valley";
const std::string Constant::MISSION_4 = "4.Enter the Void portal and defeat the queen";
const std::string Constant::MISSION_COMPLETED = "[Done]";
const std::string Constant::SCENE_TRAN_NOTICE_2 = "Complete the mission to defeat Taurus before enter the Misty Woods";
const std::string Constant::SCENE_TRAN_NOTICE_3 = "Complete the mission to defeat Ursa before enter the Sun Desert";
const std::string Constant::SCENE_TRAN_NOTICE_4 = "Complete the mission to defeat Aquarius before enter the Dragon Valley";
const std::string Constant::SCENE_TRAN_NOTICE_5 = "Defeat all the lords before enter the Void";
const std::string Constant::SCENE_TRAN_NOTICE_6 = "Defeat the queen before enter the final chapter";
const std::string Constant::SCENE_TRAN_NOTICE_ING = "Transport countdown:";
const std::string Constant::ITEM_UPGRADE_SUCCESS_SUFFIX = "up level SUCCESS";
const std::string Constant::ITEM_UPGRADE_FAILED_SUFFIX = "up level FAILED";
const std::string Constant::ITEM_BROKEN_INFO_SUFFIX = "up level FAILED And its was broken";
const std::string Constant::ITEM_RESET_INFO_SUFFIX = "up level FAILED And its level was RESET";
const std::string Constant::STORE_BUY_SUCCESS = "Purchase success, please go to 【Package】 to check!";
const std::string Constant::STORE_BUY_FAIL_FOR_DIAMOND = "Purchase failed, need diamonds:";
const std::string Constant::STORE_BUY_FAIL_FOR_STONE = "Purchase failed, need Karl‘s Stone：";
const std::string Constant::PLOT_OPEN_SHOW_1 = "Night Town：That Day";
const std::string Constant::PLOT_OPEN_SHOW_2 = "Misty Woods：Bystander";
const std::string Constant::PLOT_OPEN_SHOW_3 = "Sun Desert：White Night";
const std::string Constant::PLOT_OPEN_SHOW_4 = "Dragon Valley：Fire and Sin";
const std::string Constant::PLOT_OPEN_SHOW_5 = "Void：For You";
const std::string Constant::PACK_FULL_NOTICE = "Package is full, delete some first";
const std::string Constant::PACK_FULL_TAG = "none";
const std::string Constant::ITEM_DIS_NOTICE = "Are you sure to dismantle the item(Possibility to get Kaer's stone):";
const std::string Constant::ITEM_DIS_SUCCESS_NOTICE = "Congratulations! Kaer‘s stone +";
const std::string Constant::PICKUP_LEVEL_FILTER_PREFIX = "Toggle_level_";
const std::string Constant::PICKUP_POSITION_FILTER_PREFIX = "Toggle_position_";
const std::string Constant::NAME_ZIMO = "ZiMo";
const std::string Constant::NAME_FLORA = "Flora";
const std::string Constant::NAME_ARTHUR = "Arthur";
const std::string Constant::PRO_ZIMO = "Wizard";
const std::string Constant::PRO_FLORA = "Stalker";
const std::string Constant::PRO_ARTHUR = "Knight";
const std::string Constant::HERO_KNIGHT_BASIC_INFO = "Name: Arthur \n Profession: Knight \n";
const std::string Constant::HERO_KNIGHT_BG_INFO = "";
const std::string Constant::HERO_MAGIC_BASIC_INFO = "Name: Zimo \n Profession: Wizard \n";
const std::string Constant::HERO_MAGIC_BG_INFO = "";
const std::string Constant::HERO_STALKER_BASIC_INFO = "Name: Flora \n Profession: Stalker \n";
const std::string Constant::HERO_STALKER_BG_INFO = "";
const std::string Constant::AD_INTRO_COMMON_DIAMOND = "You can get <color='red'>1 diamond</color> after you watch the ad";
const std::string Constant::CHANNELING = "Channeling";
const std::string Constant::EXIT_GAME = "Are you sure to exit ?\n (wish you have fun with Vardenhall ^_^)";
const std::string Constant::OPEN_MINI_MAP = "Open Mini Map";
const std::string Constant::CLOSE_MINI_MAP = "Close Mini Map";
const std::string Constant::OPEN = "Open";
const std::string Constant::CLOSE = "Close";
const std::string Constant::LV = "Lv:";
const std::string Constant::LOAD_GAME = "Load Game";
const std::string Constant::OVERWRITE = "Overwrite";
const std::string Constant::NAME = "Name";
const std::string Constant::LEVEL = "Level";
const std::string Constant::HP = "HP";
const std::string Constant::PA = "PA";
const std::string Constant::MA = "MA";
const std::string Constant::PD = "PD";
const std::string Constant::MD = "MD";
const std::string Constant::MR = "MR";
const std::string Constant::MDA = "MDA";
const std::string Constant::HPRA = "HPRA";
const std::string Constant::DETAIL_HP = "HP";
const std::string Constant::DETAIL_PA = "Physical Attack";
const std::string Constant::DETAIL_MA = "Magical Attack";
const std::string Constant::DETAIL_PD = "Phsical Defense";
const std::string Constant::DETAIL_MD = "Magical Defense";
const std::string Constant::DETAIL_MR = "Energy Recovery";
const std::string Constant::DETAIL_MDA = "Multiple Damage Amplification";
const std::string Constant::DETAIL_HPRA = "HP Recovery Amplification";
const std::string Constant::EXTRA_BOSS_REWARD_TEXT = "Congratulations!\nYou got";
const std::string Constant::EXTRA_BOSS_REWARD_DEFAULT_TEXT = "You get an extra LOTTERY!\nGet a <color='red'>LEGENDARY+</color> item by watching ad";
const std::string Constant::MENU_WELCOME_TITLE = "Vardenhall";
const std::string Constant::MENU_WELCOME_NEWGAME = "New Game";
const std::string Constant::MENU_WELCOME_RESUMEGAME = "Resume Game";
const std::string Constant::MENU_WELCOME_CANCEL = "";
const std::string Constant::MENU_WELCOME_CONFIRM = "";
const std::string Constant::MENU_WELCOME_LOADTEXT = "";
const std::string Constant::MENU_WELCOME_EXIT = "";
const std::string Constant::MENU_SCENE_1_ACTIVE = "";
const std::string Constant::MENU_SCENE_1_ADBACK = "";
const std::string Constant::MENU_SCENE_1_ADINTRODETAILTEXT = "";
const std::string Constant::MENU_SCENE_1_ADINTRODIAMONDTEXT = "";
const std::string Constant::MENU_SCENE_1_ADINTROPLAY = "";
const std::string Constant::MENU_SCENE_1_ADINTROSKIP = "";
const std::string Constant::MENU_SCENE_1_ADINTROTIMETEXT = "";
const std::string Constant::MENU_SCENE_1_BUYBACK = "";
const std::string Constant::MENU_SCENE_1_BUYBACKNOTICE = "";
const std::string Constant::MENU_SCENE_1_BUYNOTICE = "";
const std::string Constant::MENU_SCENE_1_BUYWATCHAD = "";
const std::string Constant::MENU_SCENE_1_EXITBTN = "";
const std::string Constant::MENU_SCENE_1_EXITCANCEL = "";
const std::string Constant::MENU_SCENE_1_EXITLEAVE = "";
const std::string Constant::MENU_SCENE_1_EXITNOTICE = "";
const std::string Constant::MENU_SCENE_1_EXTRACLOSE = "";
const std::string Constant::MENU_SCENE_1_EXTRANOTICE = "";
const std::string Constant::MENU_SCENE_1_EXTRARECEIVE = "";
const std::string Constant::MENU_SCENE_1_EXTRASKIP = "";
const std::string Constant::MENU_SCENE_1_MAPBTN = "";
const std::string Constant::MENU_SCENE_1_MINIMAPBTN = "";
const std::string Constant::MENU_SCENE_1_MISSIONBTN = "";
const std::string Constant::MENU_SCENE_1_NAMEVALUE = "";
const std::string Constant::MENU_SCENE_1_PACKAGEBTN = "";
const std::string Constant::MENU_SCENE_1_RECOVERY = "";
const std::string Constant::MENU_SCENE_1_RETRY = "";
const std::string Constant::MENU_SCENE_1_SAVEBTN = "";
const std::string Constant::MENU_SCENE_1_SAVENOTICE = "";
const std::string Constant::MENU_SCENE_1_SHEILD = "";
const std::string Constant::MENU_SCENE_1_SKILLBTN = "";
const std::string Constant::MENU_SCENE_1_SPRINT = "";
const std::string Constant::MENU_SCENE_1_STOREBTN = "";
const std::string Constant::MENU_PACK_BACK = "";
const std::string Constant::MENU_PACK_EQUIP = "";
const std::string Constant::MENU_PACK_SORT = "";
const std::string Constant::MENU_PACK_RMHELMET = "";
const std::string Constant::MENU_PACK_RMWEAPON = "";
const std::string Constant::MENU_PACK_RMSHEILD = "";
const std::string Constant::MENU_PACK_RMARMOR = "";
const std::string Constant::MENU_PACK_RMAMULET = "";
const std::string Constant::MENU_PACK_STONEUPDATE = "";
const std::string Constant::MENU_PACK_STONEUPDATE_NOTICE = "";
const std::string Constant::MENU_PACK_DIAMONDUPDATE = "";
const std::string Constant::MENU_PACK_DIAMONDUPDATE_NOTICE = "";
const std::string Constant::MENU_PACK_ITEM_EQUIP = "";
const std::string Constant::MENU_PACK_ITEM_DISMANTLE = "";
const std::string Constant::MENU_PACK_DIS_SURE = "";
const std::string Constant::MENU_PACK_DIS_CANCEL = "";
const std::string Constant::MENU_PACK_UPDATE_CONFIRM = "";
const std::string Constant::MENU_PACK_PICKUP_BTN = "";
const std::string Constant::MENU_PACK_PICKUP_CANCEL = "";
const std::string Constant::MENU_PACK_PICKUP_NOTICE = "";
const std::string Constant::MENU_PACK_PICKUP_LV1 = "";
const std::string Constant::MENU_PACK_PICKUP_LV2 = "";
const std::string Constant::MENU_PACK_PICKUP_LV3 = "";
const std::string Constant::MENU_PACK_PICKUP_LV4 = "";
const std::string Constant::MENU_PACK_PICKUP_LV5 = "";
const std::string Constant::MENU_PACK_PICKUP_HELMET = "";
const std::string Constant::MENU_PACK_PICKUP_WEAPON = "";
const std::string Constant::MENU_PACK_PICKUP_SHEILD = "";
const std::string Constant::MENU_PACK_PICKUP_ARMOR = "";
const std::string Constant::MENU_PACK_PICKUP_AMULET = "";
const std::string Constant::MENU_SELECT_LOADTEXT = "";
const std::string Constant::MENU_SELECT_BACK = "";
const std::string Constant::MENU_SKILL_CHECK = "";
const std::string Constant::MENU_SKILL_LEARN = "";
const std::string Constant::MENU_SKILL_AVAILABLE_POINTS = "";
const std::string Constant::MENU_SKILL_EXIT = "";
const std::string Constant::MENU_SKILL_RESET = "";
const std::string Constant::MENU_STORE_BUY = "";
const std::string Constant::MENU_STORE_EXIT = "";
const std::string Constant::MENU_STORE_GETDIAMONDS = "";
const std::string Constant::MENU_STORE_SHOWAGAIN = "";
const std::string Constant::MENU_END_TITLE = "";
const std::string Constant::MENU_END_EXIT = "";
const std::string Constant::MENU_HERO_CONFIRM = "";
const std::string Constant::MENU_HERO_CANCEL = "";
const std::string Constant::MENU_HERO_LOADTEXT = "";
const std::string Constant::MENU_HERO_ARTHUR = "";
const std::string Constant::MENU_HERO_ZIMO = "";
const std::string Constant::MENU_HERO_FLORA = "";
const std::string Constant::QUEST_TIMEOUT = "Answer timed out.Please try again in 5 minutes";
const std::string Constant::QUEST_NEXTROUND = "Time until the next round of answering questions: ";
const std::string Constant::QUEST_INTRO = "Participate in the knowledge contest, answer 5 questions in a row, and have a chance to get 10 Karl's Stones! Do you want to challenge?";
const std::string Constant::QUEST_ERROR = "Something wrong~Pls try it again";
const std::string Constant::QUEST_AWARD = "Congratulations, you got 10 Karl‘s Stones!";
const std::string Constant::QUEST_CORRECT = "Congratulations, you answered correctly!";
const std::string Constant::QUEST_WRONG = "Wrong answer.Please try again in 5 minutes";
const std::string Constant::FIGHT_UNPAY = "The challenge needs to pay 5 Karl's Stones or 1 Diamond";
const std::string Constant::FIGHT_OP1_NAME = "Commander Lee";
const std::string Constant::FIGHT_OP2_NAME = "Albno";
const std::string Constant::FIGHT_DESC_PREFIX = "【DIFFICULT】<color='red'>Challenge : [";
const std::string Constant::FIGHT_DESC_SUFFIX = "] </color>\n【Reward】: Legendary items and Karl's Stone \n【Conditions】: Pay 5 Karl's Stones or 1 diamond to participate";
const std::string Constant::MENU_FIGHT_DIAMOND = "";
const std::string Constant::MENU_FIGHT_STONE = "";
const std::string Constant::MENU_QUEST_JOIN = "";
const std::string Constant::MENU_SCENE_1_MOREBTN = "";
const std::string Constant::MENU_SCENE_1_MORECONFIRM = "";
const std::string Constant::END_1 = "";
const std::string Constant::END_3 = "";
const std::string Constant::END_5 = "";
const std::string Constant::END_6 = "";
const std::string Constant::END_2 = "";
const std::string Constant::END_4 = "";
const std::string Constant::END_10 = "";
const std::string Constant::END_8 = "";
const std::string Constant::END_9 = "";
const std::string Constant::END_7 = "";
const std::string Constant::END_11 = "";
const std::string Constant::END_12 = "";
const std::string Constant::MENU_BOOK_NAME_1 = "";
const std::string Constant::MENU_BOOK_NAME_3 = "";
const std::string Constant::MENU_BOOK_NAME_5 = "";
const std::string Constant::MENU_BOOK_NAME_6 = "";
const std::string Constant::MENU_BOOK_NAME_2 = "";
const std::string Constant::MENU_BOOK_NAME_4 = "";
const std::string Constant::MENU_BOOK_NAME_10 = "";
const std::string Constant::MENU_BOOK_NAME_8 = "";
const std::string Constant::MENU_BOOK_NAME_9 = "";
const std::string Constant::MENU_BOOK_NAME_7 = "";
const std::string Constant::MENU_BOOK_NAME_11 = "";
const std::string Constant::MENU_BOOK_NAME_12 = "";
const std::string Constant::MENU_BOOK_NOTICE = "Unlock after defeating the boss";
const std::string Constant::MENU_SCENE_1_MORETITLE = "Book of the Twelve Magic Girls";
const std::string Constant::MENU_SCENE_1_MOREDESCRIBE = "";

namespace {
struct Entry {
    const char* key;
    const std::string* text;
};
const std::vector<Entry>& table() {
    static const std::vector<Entry> t = {
        {"SKILL_ITEMID_MIN", nullptr},
        {"WATCH_ADS_TEXT", &Constant::WATCH_ADS_TEXT},
        {"WATCH_ADS_LOAD_TEXT", &Constant::WATCH_ADS_LOAD_TEXT},
        {"WATCH_ADS_BACK_TEXT", &Constant::WATCH_ADS_BACK_TEXT},
        {"WATCH_ADS_BACK_LOAD_TEXT", &Constant::WATCH_ADS_BACK_LOAD_TEXT},
        {"SKILL_NAME_1", &Constant::SKILL_NAME_1},
        {"SKILL_NAME_2", &Constant::SKILL_NAME_2},
        {"SKILL_NAME_3", &Constant::SKILL_NAME_3},
        {"SKILL_NAME_4", &Constant::SKILL_NAME_4},
        {"SKILL_GIFT_NAME_1_1", &Constant::SKILL_GIFT_NAME_1_1},
        {"SKILL_GIFT_NAME_1_2", &Constant::SKILL_GIFT_NAME_1_2},
        {"SKILL_GIFT_NAME_1_3", &Constant::SKILL_GIFT_NAME_1_3},
        {"SKILL_GIFT_NAME_2_1", &Constant::SKILL_GIFT_NAME_2_1},
        {"SKILL_GIFT_NAME_2_2", &Constant::SKILL_GIFT_NAME_2_2},
        {"SKILL_GIFT_NAME_2_3", &Constant::SKILL_GIFT_NAME_2_3},
        {"SKILL_GIFT_NAME_3_1", &Constant::SKILL_GIFT_NAME_3_1},
        {"SKILL_GIFT_NAME_3_2", &Constant::SKILL_GIFT_NAME_3_2},
        {"SKILL_GIFT_NAME_3_3", &Constant::SKILL_GIFT_NAME_3_3},
        {"SKILL_DES_1", &Constant::SKILL_DES_1},
        {"SKILL_DES_2", &Constant::SKILL_DES_2},
        {"SKILL_DES_3", &Constant::SKILL_DES_3},
        {"SKILL_DES_4", &Constant::SKILL_DES_4},
        {"SKILL_GIFT_DES_1_1_1", &Constant::SKILL_GIFT_DES_1_1_1},
        {"SKILL_GIFT_DES_1_1_2", &Constant::SKILL_GIFT_DES_1_1_2},
        {"SKILL_GIFT_DES_1_1_3", &Constant::SKILL_GIFT_DES_1_1_3},
        {"SKILL_GIFT_DES_1_2_1", &Constant::SKILL_GIFT_DES_1_2_1},
        {"SKILL_GIFT_DES_1_2_2", &Constant::SKILL_GIFT_DES_1_2_2},
        {"SKILL_GIFT_DES_1_2_3", &Constant::SKILL_GIFT_DES_1_2_3},
        {"SKILL_GIFT_DES_1_3_1", &Constant::SKILL_GIFT_DES_1_3_1},
        {"SKILL_GIFT_DES_1_3_2", &Constant::SKILL_GIFT_DES_1_3_2},
        {"SKILL_GIFT_DES_1_3_3", &Constant::SKILL_GIFT_DES_1_3_3},
        {"SKILL_GIFT_DES_1_4_1", &Constant::SKILL_GIFT_DES_1_4_1},
        {"SKILL_GIFT_DES_1_4_2", &Constant::SKILL_GIFT_DES_1_4_2},
        {"SKILL_GIFT_DES_1_4_3", &Constant::SKILL_GIFT_DES_1_4_3},
        {"SKILL_GIFT_DES_2_1_1", &Constant::SKILL_GIFT_DES_2_1_1},
        {"SKILL_GIFT_DES_2_1_2", &Constant::SKILL_GIFT_DES_2_1_2},
        {"SKILL_GIFT_DES_2_1_3", &Constant::SKILL_GIFT_DES_2_1_3},
        {"SKILL_GIFT_DES_2_2_1", &Constant::SKILL_GIFT_DES_2_2_1},
        {"SKILL_GIFT_DES_2_2_2", &Constant::SKILL_GIFT_DES_2_2_2},
        {"SKILL_GIFT_DES_2_2_3", &Constant::SKILL_GIFT_DES_2_2_3},
        {"SKILL_GIFT_DES_2_3_1", &Constant::SKILL_GIFT_DES_2_3_1},
        {"SKILL_GIFT_DES_2_3_2", &Constant::SKILL_GIFT_DES_2_3_2},
        {"SKILL_GIFT_DES_2_3_3", &Constant::SKILL_GIFT_DES_2_3_3},
        {"SKILL_GIFT_DES_2_4_1", &Constant::SKILL_GIFT_DES_2_4_1},
        {"SKILL_GIFT_DES_2_4_2", &Constant::SKILL_GIFT_DES_2_4_2},
        {"SKILL_GIFT_DES_2_4_3", &Constant::SKILL_GIFT_DES_2_4_3},
        {"SKILL_GIFT_DES_3_1_1", &Constant::SKILL_GIFT_DES_3_1_1},
        {"SKILL_GIFT_DES_3_1_2", &Constant::SKILL_GIFT_DES_3_1_2},
        {"SKILL_GIFT_DES_3_1_3", &Constant::SKILL_GIFT_DES_3_1_3},
        {"SKILL_GIFT_DES_3_2_1", &Constant::SKILL_GIFT_DES_3_2_1},
        {"SKILL_GIFT_DES_3_2_2", &Constant::SKILL_GIFT_DES_3_2_2},
        {"SKILL_GIFT_DES_3_2_3", &Constant::SKILL_GIFT_DES_3_2_3},
        {"SKILL_GIFT_DES_3_3_1", &Constant::SKILL_GIFT_DES_3_3_1},
        {"SKILL_GIFT_DES_3_3_2", &Constant::SKILL_GIFT_DES_3_3_2},
        {"SKILL_GIFT_DES_3_3_3", &Constant::SKILL_GIFT_DES_3_3_3},
        {"SKILL_GIFT_DES_3_4_1", &Constant::SKILL_GIFT_DES_3_4_1},
        {"SKILL_GIFT_DES_3_4_2", &Constant::SKILL_GIFT_DES_3_4_2},
        {"SKILL_GIFT_DES_3_4_3", &Constant::SKILL_GIFT_DES_3_4_3},
        {"SKILL_GIFT_NOTICE_1", &Constant::SKILL_GIFT_NOTICE_1},
        {"SKILL_GIFT_NOTICE_2", &Constant::SKILL_GIFT_NOTICE_2},
        {"STATUS_UNDEFEATED", &Constant::STATUS_UNDEFEATED},
        {"STATUS_STUN", &Constant::STATUS_STUN},
        {"STATUS_SUPERARMOR", &Constant::STATUS_SUPERARMOR},
        {"STATUS_HITTED", &Constant::STATUS_HITTED},
        {"MISSION_1", &Constant::MISSION_1},
        {"MISSION_1_1", &Constant::MISSION_1_1},
        {"MISSION_2", &Constant::MISSION_2},
        {"MISSION_2_1", &Constant::MISSION_2_1},
        {"MISSION_3", &Constant::MISSION_3},
        {"MISSION_3_1", &Constant::MISSION_3_1},
        {"MISSION_4", &Constant::MISSION_4},
        {"MISSION_COMPLETED", &Constant::MISSION_COMPLETED},
        {"SCENE_TRAN_NOTICE_2", &Constant::SCENE_TRAN_NOTICE_2},
        {"SCENE_TRAN_NOTICE_3", &Constant::SCENE_TRAN_NOTICE_3},
        {"SCENE_TRAN_NOTICE_4", &Constant::SCENE_TRAN_NOTICE_4},
        {"SCENE_TRAN_NOTICE_5", &Constant::SCENE_TRAN_NOTICE_5},
        {"SCENE_TRAN_NOTICE_6", &Constant::SCENE_TRAN_NOTICE_6},
        {"SCENE_TRAN_NOTICE_ING", &Constant::SCENE_TRAN_NOTICE_ING},
        {"ITEM_UPGRADE_SUCCESS_SUFFIX", &Constant::ITEM_UPGRADE_SUCCESS_SUFFIX},
        {"ITEM_UPGRADE_FAILED_SUFFIX", &Constant::ITEM_UPGRADE_FAILED_SUFFIX},
        {"ITEM_BROKEN_INFO_SUFFIX", &Constant::ITEM_BROKEN_INFO_SUFFIX},
        {"ITEM_RESET_INFO_SUFFIX", &Constant::ITEM_RESET_INFO_SUFFIX},
        {"STORE_BUY_SUCCESS", &Constant::STORE_BUY_SUCCESS},
        {"STORE_BUY_FAIL_FOR_DIAMOND", &Constant::STORE_BUY_FAIL_FOR_DIAMOND},
        {"STORE_BUY_FAIL_FOR_STONE", &Constant::STORE_BUY_FAIL_FOR_STONE},
        {"PLOT_OPEN_SHOW_1", &Constant::PLOT_OPEN_SHOW_1},
        {"PLOT_OPEN_SHOW_2", &Constant::PLOT_OPEN_SHOW_2},
        {"PLOT_OPEN_SHOW_3", &Constant::PLOT_OPEN_SHOW_3},
        {"PLOT_OPEN_SHOW_4", &Constant::PLOT_OPEN_SHOW_4},
        {"PLOT_OPEN_SHOW_5", &Constant::PLOT_OPEN_SHOW_5},
        {"PACK_FULL_NOTICE", &Constant::PACK_FULL_NOTICE},
        {"PACK_FULL_NUM", nullptr},
        {"PACK_FULL_TAG", &Constant::PACK_FULL_TAG},
        {"ITEM_DIS_NOTICE", &Constant::ITEM_DIS_NOTICE},
        {"ITEM_DIS_SUCCESS_NOTICE", &Constant::ITEM_DIS_SUCCESS_NOTICE},
        {"PICKUP_LEVEL_FILTER_PREFIX", &Constant::PICKUP_LEVEL_FILTER_PREFIX},
        {"PICKUP_POSITION_FILTER_PREFIX", &Constant::PICKUP_POSITION_FILTER_PREFIX},
        {"NAME_ZIMO", &Constant::NAME_ZIMO},
        {"NAME_FLORA", &Constant::NAME_FLORA},
        {"NAME_ARTHUR", &Constant::NAME_ARTHUR},
        {"PRO_ZIMO", &Constant::PRO_ZIMO},
        {"PRO_FLORA", &Constant::PRO_FLORA},
        {"PRO_ARTHUR", &Constant::PRO_ARTHUR},
        {"HERO_KNIGHT_BASIC_INFO", &Constant::HERO_KNIGHT_BASIC_INFO},
        {"HERO_KNIGHT_BG_INFO", &Constant::HERO_KNIGHT_BG_INFO},
        {"HERO_MAGIC_BASIC_INFO", &Constant::HERO_MAGIC_BASIC_INFO},
        {"HERO_MAGIC_BG_INFO", &Constant::HERO_MAGIC_BG_INFO},
        {"HERO_STALKER_BASIC_INFO", &Constant::HERO_STALKER_BASIC_INFO},
        {"HERO_STALKER_BG_INFO", &Constant::HERO_STALKER_BG_INFO},
        {"AD_INTRO_COMMON_DIAMOND", &Constant::AD_INTRO_COMMON_DIAMOND},
        {"CHANNELING", &Constant::CHANNELING},
        {"EXIT_GAME", &Constant::EXIT_GAME},
        {"OPEN_MINI_MAP", &Constant::OPEN_MINI_MAP},
        {"CLOSE_MINI_MAP", &Constant::CLOSE_MINI_MAP},
        {"OPEN", &Constant::OPEN},
        {"CLOSE", &Constant::CLOSE},
        {"LV", &Constant::LV},
        {"LOAD_GAME", &Constant::LOAD_GAME},
        {"OVERWRITE", &Constant::OVERWRITE},
        {"NAME", &Constant::NAME},
        {"LEVEL", &Constant::LEVEL},
        {"HP", &Constant::HP},
        {"PA", &Constant::PA},
        {"MA", &Constant::MA},
        {"PD", &Constant::PD},
        {"MD", &Constant::MD},
        {"MR", &Constant::MR},
        {"MDA", &Constant::MDA},
        {"HPRA", &Constant::HPRA},
        {"DETAIL_HP", &Constant::DETAIL_HP},
        {"DETAIL_PA", &Constant::DETAIL_PA},
        {"DETAIL_MA", &Constant::DETAIL_MA},
        {"DETAIL_PD", &Constant::DETAIL_PD},
        {"DETAIL_MD", &Constant::DETAIL_MD},
        {"DETAIL_MR", &Constant::DETAIL_MR},
        {"DETAIL_MDA", &Constant::DETAIL_MDA},
        {"DETAIL_HPRA", &Constant::DETAIL_HPRA},
        {"EXTRA_BOSS_REWARD_TEXT", &Constant::EXTRA_BOSS_REWARD_TEXT},
        {"EXTRA_BOSS_REWARD_DEFAULT_TEXT", &Constant::EXTRA_BOSS_REWARD_DEFAULT_TEXT},
        {"MENU_WELCOME_TITLE", &Constant::MENU_WELCOME_TITLE},
        {"MENU_WELCOME_NEWGAME", &Constant::MENU_WELCOME_NEWGAME},
        {"MENU_WELCOME_RESUMEGAME", &Constant::MENU_WELCOME_RESUMEGAME},
        {"MENU_WELCOME_CANCEL", &Constant::MENU_WELCOME_CANCEL},
        {"MENU_WELCOME_CONFIRM", &Constant::MENU_WELCOME_CONFIRM},
        {"MENU_WELCOME_LOADTEXT", &Constant::MENU_WELCOME_LOADTEXT},
        {"MENU_WELCOME_EXIT", &Constant::MENU_WELCOME_EXIT},
        {"MENU_SCENE_1_ACTIVE", &Constant::MENU_SCENE_1_ACTIVE},
        {"MENU_SCENE_1_ADBACK", &Constant::MENU_SCENE_1_ADBACK},
        {"MENU_SCENE_1_ADINTRODETAILTEXT", &Constant::MENU_SCENE_1_ADINTRODETAILTEXT},
        {"MENU_SCENE_1_ADINTRODIAMONDTEXT", &Constant::MENU_SCENE_1_ADINTRODIAMONDTEXT},
        {"MENU_SCENE_1_ADINTROPLAY", &Constant::MENU_SCENE_1_ADINTROPLAY},
        {"MENU_SCENE_1_ADINTROSKIP", &Constant::MENU_SCENE_1_ADINTROSKIP},
        {"MENU_SCENE_1_ADINTROTIMETEXT", &Constant::MENU_SCENE_1_ADINTROTIMETEXT},
        {"MENU_SCENE_1_BUYBACK", &Constant::MENU_SCENE_1_BUYBACK},
        {"MENU_SCENE_1_BUYBACKNOTICE", &Constant::MENU_SCENE_1_BUYBACKNOTICE},
        {"MENU_SCENE_1_BUYNOTICE", &Constant::MENU_SCENE_1_BUYNOTICE},
        {"MENU_SCENE_1_BUYWATCHAD", &Constant::MENU_SCENE_1_BUYWATCHAD},
        {"MENU_SCENE_1_EXITBTN", &Constant::MENU_SCENE_1_EXITBTN},
        {"MENU_SCENE_1_EXITCANCEL", &Constant::MENU_SCENE_1_EXITCANCEL},
        {"MENU_SCENE_1_EXITLEAVE", &Constant::MENU_SCENE_1_EXITLEAVE},
        {"MENU_SCENE_1_EXITNOTICE", &Constant::MENU_SCENE_1_EXITNOTICE},
        {"MENU_SCENE_1_EXTRACLOSE", &Constant::MENU_SCENE_1_EXTRACLOSE},
        {"MENU_SCENE_1_EXTRANOTICE", &Constant::MENU_SCENE_1_EXTRANOTICE},
        {"MENU_SCENE_1_EXTRARECEIVE", &Constant::MENU_SCENE_1_EXTRARECEIVE},
        {"MENU_SCENE_1_EXTRASKIP", &Constant::MENU_SCENE_1_EXTRASKIP},
        {"MENU_SCENE_1_MAPBTN", &Constant::MENU_SCENE_1_MAPBTN},
        {"MENU_SCENE_1_MINIMAPBTN", &Constant::MENU_SCENE_1_MINIMAPBTN},
        {"MENU_SCENE_1_MISSIONBTN", &Constant::MENU_SCENE_1_MISSIONBTN},
        {"MENU_SCENE_1_NAMEVALUE", &Constant::MENU_SCENE_1_NAMEVALUE},
        {"MENU_SCENE_1_PACKAGEBTN", &Constant::MENU_SCENE_1_PACKAGEBTN},
        {"MENU_SCENE_1_RECOVERY", &Constant::MENU_SCENE_1_RECOVERY},
        {"MENU_SCENE_1_RETRY", &Constant::MENU_SCENE_1_RETRY},
        {"MENU_SCENE_1_SAVEBTN", &Constant::MENU_SCENE_1_SAVEBTN},
        {"MENU_SCENE_1_SAVENOTICE", &Constant::MENU_SCENE_1_SAVENOTICE},
        {"MENU_SCENE_1_SHEILD", &Constant::MENU_SCENE_1_SHEILD},
        {"MENU_SCENE_1_SKILLBTN", &Constant::MENU_SCENE_1_SKILLBTN},
        {"MENU_SCENE_1_SPRINT", &Constant::MENU_SCENE_1_SPRINT},
        {"MENU_SCENE_1_STOREBTN", &Constant::MENU_SCENE_1_STOREBTN},
        {"MENU_PACK_BACK", &Constant::MENU_PACK_BACK},
        {"MENU_PACK_EQUIP", &Constant::MENU_PACK_EQUIP},
        {"MENU_PACK_SORT", &Constant::MENU_PACK_SORT},
        {"MENU_PACK_RMHELMET", &Constant::MENU_PACK_RMHELMET},
        {"MENU_PACK_RMWEAPON", &Constant::MENU_PACK_RMWEAPON},
        {"MENU_PACK_RMSHEILD", &Constant::MENU_PACK_RMSHEILD},
        {"MENU_PACK_RMARMOR", &Constant::MENU_PACK_RMARMOR},
        {"MENU_PACK_RMAMULET", &Constant::MENU_PACK_RMAMULET},
        {"MENU_PACK_STONEUPDATE", &Constant::MENU_PACK_STONEUPDATE},
        {"MENU_PACK_STONEUPDATE_NOTICE", &Constant::MENU_PACK_STONEUPDATE_NOTICE},
        {"MENU_PACK_DIAMONDUPDATE", &Constant::MENU_PACK_DIAMONDUPDATE},
        {"MENU_PACK_DIAMONDUPDATE_NOTICE", &Constant::MENU_PACK_DIAMONDUPDATE_NOTICE},
        {"MENU_PACK_ITEM_EQUIP", &Constant::MENU_PACK_ITEM_EQUIP},
        {"MENU_PACK_ITEM_DISMANTLE", &Constant::MENU_PACK_ITEM_DISMANTLE},
        {"MENU_PACK_DIS_SURE", &Constant::MENU_PACK_DIS_SURE},
        {"MENU_PACK_DIS_CANCEL", &Constant::MENU_PACK_DIS_CANCEL},
        {"MENU_PACK_UPDATE_CONFIRM", &Constant::MENU_PACK_UPDATE_CONFIRM},
        {"MENU_PACK_PICKUP_BTN", &Constant::MENU_PACK_PICKUP_BTN},
        {"MENU_PACK_PICKUP_CANCEL", &Constant::MENU_PACK_PICKUP_CANCEL},
        {"MENU_PACK_PICKUP_NOTICE", &Constant::MENU_PACK_PICKUP_NOTICE},
        {"MENU_PACK_PICKUP_LV1", &Constant::MENU_PACK_PICKUP_LV1},
        {"MENU_PACK_PICKUP_LV2", &Constant::MENU_PACK_PICKUP_LV2},
        {"MENU_PACK_PICKUP_LV3", &Constant::MENU_PACK_PICKUP_LV3},
        {"MENU_PACK_PICKUP_LV4", &Constant::MENU_PACK_PICKUP_LV4},
        {"MENU_PACK_PICKUP_LV5", &Constant::MENU_PACK_PICKUP_LV5},
        {"MENU_PACK_PICKUP_HELMET", &Constant::MENU_PACK_PICKUP_HELMET},
        {"MENU_PACK_PICKUP_WEAPON", &Constant::MENU_PACK_PICKUP_WEAPON},
        {"MENU_PACK_PICKUP_SHEILD", &Constant::MENU_PACK_PICKUP_SHEILD},
        {"MENU_PACK_PICKUP_ARMOR", &Constant::MENU_PACK_PICKUP_ARMOR},
        {"MENU_PACK_PICKUP_AMULET", &Constant::MENU_PACK_PICKUP_AMULET},
        {"MENU_SELECT_LOADTEXT", &Constant::MENU_SELECT_LOADTEXT},
        {"MENU_SELECT_BACK", &Constant::MENU_SELECT_BACK},
        {"MENU_SKILL_CHECK", &Constant::MENU_SKILL_CHECK},
        {"MENU_SKILL_LEARN", &Constant::MENU_SKILL_LEARN},
        {"MENU_SKILL_AVAILABLE_POINTS", &Constant::MENU_SKILL_AVAILABLE_POINTS},
        {"MENU_SKILL_EXIT", &Constant::MENU_SKILL_EXIT},
        {"MENU_SKILL_RESET", &Constant::MENU_SKILL_RESET},
        {"MENU_STORE_BUY", &Constant::MENU_STORE_BUY},
        {"MENU_STORE_EXIT", &Constant::MENU_STORE_EXIT},
        {"MENU_STORE_GETDIAMONDS", &Constant::MENU_STORE_GETDIAMONDS},
        {"MENU_STORE_SHOWAGAIN", &Constant::MENU_STORE_SHOWAGAIN},
        {"MENU_END_TITLE", &Constant::MENU_END_TITLE},
        {"MENU_END_EXIT", &Constant::MENU_END_EXIT},
        {"MENU_HERO_CONFIRM", &Constant::MENU_HERO_CONFIRM},
        {"MENU_HERO_CANCEL", &Constant::MENU_HERO_CANCEL},
        {"MENU_HERO_LOADTEXT", &Constant::MENU_HERO_LOADTEXT},
        {"MENU_HERO_ARTHUR", &Constant::MENU_HERO_ARTHUR},
        {"MENU_HERO_ZIMO", &Constant::MENU_HERO_ZIMO},
        {"MENU_HERO_FLORA", &Constant::MENU_HERO_FLORA},
        {"QUEST_TIMEOUT", &Constant::QUEST_TIMEOUT},
        {"QUEST_NEXTROUND", &Constant::QUEST_NEXTROUND},
        {"QUEST_INTRO", &Constant::QUEST_INTRO},
        {"QUEST_ERROR", &Constant::QUEST_ERROR},
        {"QUEST_AWARD", &Constant::QUEST_AWARD},
        {"QUEST_CORRECT", &Constant::QUEST_CORRECT},
        {"QUEST_WRONG", &Constant::QUEST_WRONG},
        {"FIGHT_UNPAY", &Constant::FIGHT_UNPAY},
        {"FIGHT_OP1_NAME", &Constant::FIGHT_OP1_NAME},
        {"FIGHT_OP2_NAME", &Constant::FIGHT_OP2_NAME},
        {"FIGHT_DESC_PREFIX", &Constant::FIGHT_DESC_PREFIX},
        {"FIGHT_DESC_SUFFIX", &Constant::FIGHT_DESC_SUFFIX},
        {"MENU_FIGHT_DIAMOND", &Constant::MENU_FIGHT_DIAMOND},
        {"MENU_FIGHT_STONE", &Constant::MENU_FIGHT_STONE},
        {"MENU_QUEST_JOIN", &Constant::MENU_QUEST_JOIN},
        {"MENU_SCENE_1_MOREBTN", &Constant::MENU_SCENE_1_MOREBTN},
        {"MENU_SCENE_1_MORECONFIRM", &Constant::MENU_SCENE_1_MORECONFIRM},
        {"END_1", &Constant::END_1},
        {"END_3", &Constant::END_3},
        {"END_5", &Constant::END_5},
        {"END_6", &Constant::END_6},
        {"END_2", &Constant::END_2},
        {"END_4", &Constant::END_4},
        {"END_10", &Constant::END_10},
        {"END_8", &Constant::END_8},
        {"END_9", &Constant::END_9},
        {"END_7", &Constant::END_7},
        {"END_11", &Constant::END_11},
        {"END_12", &Constant::END_12},
        {"MENU_BOOK_NAME_1", &Constant::MENU_BOOK_NAME_1},
        {"MENU_BOOK_NAME_3", &Constant::MENU_BOOK_NAME_3},
        {"MENU_BOOK_NAME_5", &Constant::MENU_BOOK_NAME_5},
        {"MENU_BOOK_NAME_6", &Constant::MENU_BOOK_NAME_6},
        {"MENU_BOOK_NAME_2", &Constant::MENU_BOOK_NAME_2},
        {"MENU_BOOK_NAME_4", &Constant::MENU_BOOK_NAME_4},
        {"MENU_BOOK_NAME_10", &Constant::MENU_BOOK_NAME_10},
        {"MENU_BOOK_NAME_8", &Constant::MENU_BOOK_NAME_8},
        {"MENU_BOOK_NAME_9", &Constant::MENU_BOOK_NAME_9},
        {"MENU_BOOK_NAME_7", &Constant::MENU_BOOK_NAME_7},
        {"MENU_BOOK_NAME_11", &Constant::MENU_BOOK_NAME_11},
        {"MENU_BOOK_NAME_12", &Constant::MENU_BOOK_NAME_12},
        {"MENU_BOOK_NOTICE", &Constant::MENU_BOOK_NOTICE},
        {"MENU_SCENE_1_MORETITLE", &Constant::MENU_SCENE_1_MORETITLE},
        {"MENU_SCENE_1_MOREDESCRIBE", &Constant::MENU_SCENE_1_MOREDESCRIBE},
    };
    return t;
}
} // namespace

const std::string* Constant::find(std::string_view key) {
    static const std::map<std::string_view, const std::string*> index = [] {
        std::map<std::string_view, const std::string*> m;
        for (const Entry& e : table())
            if (e.text) m.emplace(e.key, e.text);
        return m;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

std::string Constant::text(std::string_view key) {
    const std::string* t = find(key);
    return t ? *t : std::string();
}

const std::vector<std::string>& Constant::keys() {
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v;
        for (const Entry& e : table()) v.emplace_back(e.key);
        return v;
    }();
    return k;
}

} // namespace vh
