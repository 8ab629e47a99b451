/*
 * Checks the text table behind Constant from several sides: the order and uniqueness of its keys,
 * the exact wording of quoted entries, and lookups by keys composed at run time. The main
 * expectations sit in kTableOrder, kQuoted and kComposed, which the tests walk in loops. Lookup
 * goes through find, which gives a pointer or null, has, which gives a yes or no, and text, which
 * gives the string or an empty one. The tests only read Constant, so they can run in any order. A
 * key added, renamed or moved in Constant needs the same change in kTableOrder, or the order test
 * fails.
 */
#include "content/Constant.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

using namespace vh;

namespace {

// Pairs a key with expected wording. kQuoted holds whole texts that must be equal, while the
// fragments table further down holds pieces that need only occur somewhere in the entry.
struct Quoted {
    const char* key;
    // In kQuoted double spaces, line breaks and full-width punctuation count: "-1  UpLv" written
    // with a single space would not match.
    const char* text;
};

// clang-format off
// Every key of the table, integer entries included, in the table's own order.
const char* const kTableOrder[] = {
    "SKILL_ITEMID_MIN", "WATCH_ADS_TEXT", "WATCH_ADS_LOAD_TEXT",
    "WATCH_ADS_BACK_TEXT", "WATCH_ADS_BACK_LOAD_TEXT", "SKILL_NAME_1",
    "SKILL_NAME_2", "SKILL_NAME_3", "SKILL_NAME_4",
    "SKILL_GIFT_NAME_1_1", "SKILL_GIFT_NAME_1_2", "SKILL_GIFT_NAME_1_3",
    "SKILL_GIFT_NAME_2_1", "SKILL_GIFT_NAME_2_2", "SKILL_GIFT_NAME_2_3",
    "SKILL_GIFT_NAME_3_1", "SKILL_GIFT_NAME_3_2", "SKILL_GIFT_NAME_3_3",
    "SKILL_DES_1", "SKILL_DES_2", "SKILL_DES_3",
    "SKILL_DES_4", "SKILL_GIFT_DES_1_1_1", "SKILL_GIFT_DES_1_1_2",
    "SKILL_GIFT_DES_1_1_3", "SKILL_GIFT_DES_1_2_1", "SKILL_GIFT_DES_1_2_2",
    "SKILL_GIFT_DES_1_2_3", "SKILL_GIFT_DES_1_3_1", "SKILL_GIFT_DES_1_3_2",
    "SKILL_GIFT_DES_1_3_3", "SKILL_GIFT_DES_1_4_1", "SKILL_GIFT_DES_1_4_2",
    "SKILL_GIFT_DES_1_4_3", "SKILL_GIFT_DES_2_1_1", "SKILL_GIFT_DES_2_1_2",
    "SKILL_GIFT_DES_2_1_3", "SKILL_GIFT_DES_2_2_1", "SKILL_GIFT_DES_2_2_2",
    "SKILL_GIFT_DES_2_2_3", "SKILL_GIFT_DES_2_3_1", "SKILL_GIFT_DES_2_3_2",
    "SKILL_GIFT_DES_2_3_3", "SKILL_GIFT_DES_2_4_1", "SKILL_GIFT_DES_2_4_2",
    "SKILL_GIFT_DES_2_4_3", "SKILL_GIFT_DES_3_1_1", "SKILL_GIFT_DES_3_1_2",
    "SKILL_GIFT_DES_3_1_3", "SKILL_GIFT_DES_3_2_1", "SKILL_GIFT_DES_3_2_2",
    "SKILL_GIFT_DES_3_2_3", "SKILL_GIFT_DES_3_3_1", "SKILL_GIFT_DES_3_3_2",
    "SKILL_GIFT_DES_3_3_3", "SKILL_GIFT_DES_3_4_1", "SKILL_GIFT_DES_3_4_2",
    "SKILL_GIFT_DES_3_4_3", "SKILL_GIFT_NOTICE_1", "SKILL_GIFT_NOTICE_2",
    "STATUS_UNDEFEATED", "STATUS_STUN", "STATUS_SUPERARMOR",
    "STATUS_HITTED", "MISSION_1", "MISSION_1_1",
    "MISSION_2", "MISSION_2_1", "MISSION_3",
    "MISSION_3_1", "MISSION_4", "MISSION_COMPLETED",
    "SCENE_TRAN_NOTICE_2", "SCENE_TRAN_NOTICE_3", "SCENE_TRAN_NOTICE_4",
    "SCENE_TRAN_NOTICE_5", "SCENE_TRAN_NOTICE_6", "SCENE_TRAN_NOTICE_ING",
    "ITEM_UPGRADE_SUCCESS_SUFFIX", "ITEM_UPGRADE_FAILED_SUFFIX", "ITEM_BROKEN_INFO_SUFFIX",
    "ITEM_RESET_INFO_SUFFIX", "STORE_BUY_SUCCESS", "STORE_BUY_FAIL_FOR_DIAMOND",
    "STORE_BUY_FAIL_FOR_STONE", "PLOT_OPEN_SHOW_1", "PLOT_OPEN_SHOW_2",
    "PLOT_OPEN_SHOW_3", "PLOT_OPEN_SHOW_4", "PLOT_OPEN_SHOW_5",
    "PACK_FULL_NOTICE", "PACK_FULL_NUM", "PACK_FULL_TAG",
    "ITEM_DIS_NOTICE", "ITEM_DIS_SUCCESS_NOTICE", "PICKUP_LEVEL_FILTER_PREFIX",
    "PICKUP_POSITION_FILTER_PREFIX", "NAME_ZIMO", "NAME_FLORA",
    "NAME_ARTHUR", "PRO_ZIMO", "PRO_FLORA",
    "PRO_ARTHUR", "HERO_KNIGHT_BASIC_INFO", "HERO_KNIGHT_BG_INFO",
    "HERO_MAGIC_BASIC_INFO", "HERO_MAGIC_BG_INFO", "HERO_STALKER_BASIC_INFO",
    "HERO_STALKER_BG_INFO", "AD_INTRO_COMMON_DIAMOND", "CHANNELING",
    "EXIT_GAME", "OPEN_MINI_MAP", "CLOSE_MINI_MAP",
    "OPEN", "CLOSE", "LV",
    "LOAD_GAME", "OVERWRITE", "NAME",
    "LEVEL", "HP", "PA",
    "MA", "PD", "MD",
    "MR", "MDA", "HPRA",
    "DETAIL_HP", "DETAIL_PA", "DETAIL_MA",
    "DETAIL_PD", "DETAIL_MD", "DETAIL_MR",
    "DETAIL_MDA", "DETAIL_HPRA", "EXTRA_BOSS_REWARD_TEXT",
    "EXTRA_BOSS_REWARD_DEFAULT_TEXT", "MENU_WELCOME_TITLE", "MENU_WELCOME_NEWGAME",
    "MENU_WELCOME_RESUMEGAME", "MENU_WELCOME_CANCEL", "MENU_WELCOME_CONFIRM",
    "MENU_WELCOME_LOADTEXT", "MENU_WELCOME_EXIT", "MENU_SCENE_1_ACTIVE",
    "MENU_SCENE_1_ADBACK", "MENU_SCENE_1_ADINTRODETAILTEXT", "MENU_SCENE_1_ADINTRODIAMONDTEXT",
    "MENU_SCENE_1_ADINTROPLAY", "MENU_SCENE_1_ADINTROSKIP", "MENU_SCENE_1_ADINTROTIMETEXT",
    "MENU_SCENE_1_BUYBACK", "MENU_SCENE_1_BUYBACKNOTICE", "MENU_SCENE_1_BUYNOTICE",
    "MENU_SCENE_1_BUYWATCHAD", "MENU_SCENE_1_EXITBTN", "MENU_SCENE_1_EXITCANCEL",
    "MENU_SCENE_1_EXITLEAVE", "MENU_SCENE_1_EXITNOTICE", "MENU_SCENE_1_EXTRACLOSE",
    "MENU_SCENE_1_EXTRANOTICE", "MENU_SCENE_1_EXTRARECEIVE", "MENU_SCENE_1_EXTRASKIP",
    "MENU_SCENE_1_MAPBTN", "MENU_SCENE_1_MINIMAPBTN", "MENU_SCENE_1_MISSIONBTN",
    "MENU_SCENE_1_NAMEVALUE", "MENU_SCENE_1_PACKAGEBTN", "MENU_SCENE_1_RECOVERY",
    "MENU_SCENE_1_RETRY", "MENU_SCENE_1_SAVEBTN", "MENU_SCENE_1_SAVENOTICE",
    "MENU_SCENE_1_SHEILD", "MENU_SCENE_1_SKILLBTN", "MENU_SCENE_1_SPRINT",
    "MENU_SCENE_1_STOREBTN", "MENU_PACK_BACK", "MENU_PACK_EQUIP",
    "MENU_PACK_SORT", "MENU_PACK_RMHELMET", "MENU_PACK_RMWEAPON",
    "MENU_PACK_RMSHEILD", "MENU_PACK_RMARMOR", "MENU_PACK_RMAMULET",
    "MENU_PACK_STONEUPDATE", "MENU_PACK_STONEUPDATE_NOTICE", "MENU_PACK_DIAMONDUPDATE",
    "MENU_PACK_DIAMONDUPDATE_NOTICE", "MENU_PACK_ITEM_EQUIP", "MENU_PACK_ITEM_DISMANTLE",
    "MENU_PACK_DIS_SURE", "MENU_PACK_DIS_CANCEL", "MENU_PACK_UPDATE_CONFIRM",
    "MENU_PACK_PICKUP_BTN", "MENU_PACK_PICKUP_CANCEL", "MENU_PACK_PICKUP_NOTICE",
    "MENU_PACK_PICKUP_LV1", "MENU_PACK_PICKUP_LV2", "MENU_PACK_PICKUP_LV3",
    "MENU_PACK_PICKUP_LV4", "MENU_PACK_PICKUP_LV5", "MENU_PACK_PICKUP_HELMET",
    "MENU_PACK_PICKUP_WEAPON", "MENU_PACK_PICKUP_SHEILD", "MENU_PACK_PICKUP_ARMOR",
    "MENU_PACK_PICKUP_AMULET", "MENU_SELECT_LOADTEXT", "MENU_SELECT_BACK",
    "MENU_SKILL_CHECK", "MENU_SKILL_LEARN", "MENU_SKILL_AVAILABLE_POINTS",
    "MENU_SKILL_EXIT", "MENU_SKILL_RESET", "MENU_STORE_BUY",
    "MENU_STORE_EXIT", "MENU_STORE_GETDIAMONDS", "MENU_STORE_SHOWAGAIN",
    "MENU_END_TITLE", "MENU_END_EXIT", "MENU_HERO_CONFIRM",
    "MENU_HERO_CANCEL", "MENU_HERO_LOADTEXT", "MENU_HERO_ARTHUR",
    "MENU_HERO_ZIMO", "MENU_HERO_FLORA", "QUEST_TIMEOUT",
    "QUEST_NEXTROUND", "QUEST_INTRO", "QUEST_ERROR",
    "QUEST_AWARD", "QUEST_CORRECT", "QUEST_WRONG",
    "FIGHT_UNPAY", "FIGHT_OP1_NAME", "FIGHT_OP2_NAME",
    "FIGHT_DESC_PREFIX", "FIGHT_DESC_SUFFIX", "MENU_FIGHT_DIAMOND",
    "MENU_FIGHT_STONE", "MENU_QUEST_JOIN", "MENU_SCENE_1_MOREBTN",
    "MENU_SCENE_1_MORECONFIRM", "END_1", "END_3",
    "END_5", "END_6", "END_2",
    "END_4", "END_10", "END_8",
    "END_9", "END_7", "END_11",
    "END_12", "MENU_BOOK_NAME_1", "MENU_BOOK_NAME_3",
    "MENU_BOOK_NAME_5", "MENU_BOOK_NAME_6", "MENU_BOOK_NAME_2",
    "MENU_BOOK_NAME_4", "MENU_BOOK_NAME_10", "MENU_BOOK_NAME_8",
    "MENU_BOOK_NAME_9", "MENU_BOOK_NAME_7", "MENU_BOOK_NAME_11",
    "MENU_BOOK_NAME_12", "MENU_BOOK_NOTICE", "MENU_SCENE_1_MORETITLE",
    "MENU_SCENE_1_MOREDESCRIBE",
};

// Texts the game shows verbatim, as the design quotes them.
const Quoted kQuoted[] = {
    {"WATCH_ADS_TEXT", "Get Diamond"},
    {"WATCH_ADS_LOAD_TEXT", "[Download Diamond]"},
    {"WATCH_ADS_BACK_TEXT", "Respawn"},
    {"WATCH_ADS_BACK_LOAD_TEXT", "Loading Ad"},
    {"SKILL_NAME_1", "Bless Sheild"},
    {"SKILL_NAME_2", "Sprint"},
    {"SKILL_NAME_3", "Curse Power"},
    {"SKILL_NAME_4", "Rejuvenation"},
    {"SKILL_GIFT_NAME_1_1", "Defense Class"},
    {"SKILL_GIFT_NAME_1_2", "Assassination Class"},
    {"SKILL_GIFT_NAME_1_3", "Magic Class"},
    {"SKILL_GIFT_NAME_2_1", "Ember Class"},
    {"SKILL_GIFT_NAME_2_2", "Frost Class"},
    {"SKILL_GIFT_NAME_2_3", "Fight Class"},
    {"SKILL_GIFT_NAME_3_1", "Wind Class"},
    {"SKILL_GIFT_NAME_3_2", "Mountain Class"},
    {"SKILL_GIFT_NAME_3_3", "Fire Class"},
    {"SKILL_DES_1", "Adds a shield to the player, the shield can block all damage. Duration:1.0s. Consumes energy:50. Cooldown:4s"},
    {"SKILL_DES_2", "Player movement speed is greatly increased and get 10% attack steal health. Duration:2s. Cooldown:8s"},
    {"SKILL_DES_3", "Temporarily increase the player's attack by 100%. Duration:6s. Consumes energy:100. Cooldown:15s"},
    {"SKILL_DES_4", "Recover 10% HP per second (used in battle is halved). Duration:10s. Cooldown:30s"},
    {"SKILL_GIFT_DES_1_2_1", "Permanently increase the player's HP, increase HP=200*(skill lv)"},
    {"SKILL_GIFT_DES_2_4_3", "Extra create a magic shield, which can absorb 50% of the damage each time. Maximum absorbed = (skill lv) * 520, or lasts 12 seconds"},
    {"SKILL_GIFT_NOTICE_1", "Current Skill Level:"},
    {"SKILL_GIFT_NOTICE_2", "unlearnable"},
    {"STATUS_UNDEFEATED", "Not Downable"},
    {"STATUS_STUN", "Stun"},
    {"STATUS_SUPERARMOR", "Super Armor"},
    {"STATUS_HITTED", "Hit"},
    {"MISSION_1", "1.Defeat Night Watcher-Taurus then enter the Portal."},
    {"MISSION_1_1", "1-1.Defeat the Lord in the Misty Woods"},
    {"MISSION_2", "2.Defeat Night Watcher-Ursa then enter the Portal."},
    {"MISSION_2_1", "2-1.Defeat the Lord in the Sun Desert"},
    {"MISSION_3", "3.Defeat Night Watcher-Aquarius then enter the Portal."},
    {"MISSION_3_1", "3-1.Defeat the Lord in the Dragon Valley"},
    {"MISSION_4", "4.Enter the Void portal and defeat the queen"},
    {"MISSION_COMPLETED", "[Done]"},
    {"SCENE_TRAN_NOTICE_2", "Complete the mission to defeat Taurus before enter the Misty Woods"},
    {"SCENE_TRAN_NOTICE_3", "Complete the mission to defeat Ursa before enter the Sun Desert"},
    {"SCENE_TRAN_NOTICE_4", "Complete the mission to defeat Aquarius before enter the Dragon Valley"},
    {"SCENE_TRAN_NOTICE_5", "Defeat all the lords before enter the Void"},
    {"SCENE_TRAN_NOTICE_6", "Defeat the queen before enter the final chapter"},
    {"SCENE_TRAN_NOTICE_ING", "Transport countdown:"},
    {"ITEM_UPGRADE_SUCCESS_SUFFIX", "up level SUCCESS"},
    {"ITEM_UPGRADE_FAILED_SUFFIX", "up level FAILED"},
    {"ITEM_BROKEN_INFO_SUFFIX", "up level FAILED And its was broken"},
    {"ITEM_RESET_INFO_SUFFIX", "up level FAILED And its level was RESET"},
    {"STORE_BUY_SUCCESS", "Purchase success, please go to 【Package】 to check!"},
    {"STORE_BUY_FAIL_FOR_DIAMOND", "Purchase failed, need diamonds:"},
    {"STORE_BUY_FAIL_FOR_STONE", "Purchase failed, need Karl‘s Stone："},
    {"PLOT_OPEN_SHOW_1", "Night Town：That Day"},
    {"PLOT_OPEN_SHOW_2", "Misty Woods：Bystander"},
    {"PLOT_OPEN_SHOW_3", "Sun Desert：White Night"},
    {"PLOT_OPEN_SHOW_4", "Dragon Valley：Fire and Sin"},
    {"PLOT_OPEN_SHOW_5", "Void：For You"},
    {"PACK_FULL_NOTICE", "Package is full, delete some first"},
    {"PACK_FULL_TAG", "none"},
    {"ITEM_DIS_NOTICE", "Are you sure to dismantle the item(Possibility to get Kaer's stone):"},
    {"ITEM_DIS_SUCCESS_NOTICE", "Congratulations! Kaer‘s stone +"},
    {"PICKUP_LEVEL_FILTER_PREFIX", "Toggle_level_"},
    {"PICKUP_POSITION_FILTER_PREFIX", "Toggle_position_"},
    {"NAME_ZIMO", "ZiMo"},
    {"NAME_FLORA", "Flora"},
    {"NAME_ARTHUR", "Arthur"},
    {"PRO_ZIMO", "Wizard"},
    {"PRO_FLORA", "Stalker"},
    {"PRO_ARTHUR", "Knight"},
    {"HERO_KNIGHT_BASIC_INFO", "Name: Arthur \n Profession: Knight \n"},
    {"HERO_MAGIC_BASIC_INFO", "Name: Zimo \n Profession: Wizard \n"},
    {"HERO_STALKER_BASIC_INFO", "Name: Flora \n Profession: Stalker \n"},
    {"AD_INTRO_COMMON_DIAMOND", "You can get <color='red'>1 diamond</color> after you watch the ad"},
    {"CHANNELING", "Channeling"},
    {"EXIT_GAME", "Are you sure to exit ?\n (wish you have fun with Vardenhall ^_^)"},
    {"OPEN_MINI_MAP", "Open Mini Map"},
    {"CLOSE_MINI_MAP", "Close Mini Map"},
    {"OPEN", "Open"},
    {"CLOSE", "Close"},
    {"LV", "Lv:"},
    {"LOAD_GAME", "Load Game"},
    {"OVERWRITE", "Overwrite"},
    {"NAME", "Name"},
    {"LEVEL", "Level"},
    {"HP", "HP"},
    {"PA", "PA"},
    {"MA", "MA"},
    {"PD", "PD"},
    {"MD", "MD"},
    {"MR", "MR"},
    {"MDA", "MDA"},
    {"HPRA", "HPRA"},
    {"DETAIL_HP", "HP"},
    {"DETAIL_PA", "Physical Attack"},
    {"DETAIL_MA", "Magical Attack"},
    {"DETAIL_PD", "Phsical Defense"},
    {"DETAIL_MD", "Magical Defense"},
    {"DETAIL_MR", "Energy Recovery"},
    {"DETAIL_MDA", "Multiple Damage Amplification"},
    {"DETAIL_HPRA", "HP Recovery Amplification"},
    {"EXTRA_BOSS_REWARD_TEXT", "Congratulations!\nYou got"},
    {"EXTRA_BOSS_REWARD_DEFAULT_TEXT", "You get an extra LOTTERY!\nGet a <color='red'>LEGENDARY+</color> item by watching ad"},
    {"MENU_WELCOME_TITLE", "Vardenhall"},
    {"MENU_WELCOME_NEWGAME", "New Game"},
    {"MENU_WELCOME_RESUMEGAME", "Resume Game"},
    {"MENU_SCENE_1_ADBACK", "Respawn"},
    {"MENU_SCENE_1_BUYBACK", "Respawn -1"},
    {"MENU_SCENE_1_BUYBACKNOTICE", "You died"},
    {"MENU_SCENE_1_EXITBTN", "Exit"},
    {"MENU_SCENE_1_RETRY", "Retry"},
    {"MENU_PACK_BACK", "Exit"},
    {"MENU_PACK_EQUIP", "Equip"},
    {"MENU_PACK_SORT", "Sort Items"},
    {"MENU_PACK_RMHELMET", "Rm Helmet"},
    {"MENU_PACK_RMWEAPON", "Rm Weapon"},
    {"MENU_PACK_RMSHEILD", "Rm Sheild"},
    {"MENU_PACK_RMARMOR", "Rm Armor"},
    {"MENU_PACK_RMAMULET", "Rm Amulet"},
    {"MENU_PACK_STONEUPDATE", "-1  UpLv"},
    {"MENU_PACK_STONEUPDATE_NOTICE", "may reset and even broken"},
    {"MENU_PACK_DIAMONDUPDATE", "-1   Lv +1"},
    {"MENU_PACK_DIAMONDUPDATE_NOTICE", "100% success"},
    {"MENU_PACK_ITEM_EQUIP", "Equip"},
    {"MENU_PACK_ITEM_DISMANTLE", "Dismantle"},
    {"MENU_PACK_DIS_SURE", "Sure"},
    {"MENU_PACK_DIS_CANCEL", "Cancel"},
    {"MENU_PACK_UPDATE_CONFIRM", "Confirm"},
    {"MENU_PACK_PICKUP_BTN", "Pickup Filter"},
    {"MENU_PACK_PICKUP_CANCEL", "Cancel"},
    {"MENU_PACK_PICKUP_NOTICE", "After checking, you can no longer pick up item of the corresponding level or type"},
    {"MENU_PACK_PICKUP_LV1", "Level 1"},
    {"MENU_PACK_PICKUP_LV2", "Level 2"},
    {"MENU_PACK_PICKUP_LV3", "Level 3"},
    {"MENU_PACK_PICKUP_LV4", "Level 4"},
    {"MENU_PACK_PICKUP_LV5", "Level 5"},
    {"MENU_PACK_PICKUP_HELMET", "Helmet"},
    {"MENU_PACK_PICKUP_WEAPON", "Weapon"},
    {"MENU_PACK_PICKUP_SHEILD", "Sheild"},
    {"MENU_PACK_PICKUP_ARMOR", "Armor"},
    {"MENU_PACK_PICKUP_AMULET", "Amulet"},
    {"MENU_STORE_BUY", "Buy"},
    {"MENU_STORE_EXIT", "Exit"},
    {"MENU_STORE_GETDIAMONDS", "Get Diamonds"},
    {"MENU_STORE_SHOWAGAIN", "Show Again"},
    {"QUEST_TIMEOUT", "Answer timed out.Please try again in 5 minutes"},
    {"QUEST_NEXTROUND", "Time until the next round of answering questions: "},
    {"QUEST_INTRO", "Participate in the knowledge contest, answer 5 questions in a row, and have a chance to get 10 Karl's Stones! Do you want to challenge?"},
    {"QUEST_ERROR", "Something wrong~Pls try it again"},
    {"QUEST_AWARD", "Congratulations, you got 10 Karl‘s Stones!"},
    {"QUEST_CORRECT", "Congratulations, you answered correctly!"},
    {"QUEST_WRONG", "Wrong answer.Please try again in 5 minutes"},
    {"FIGHT_UNPAY", "The challenge needs to pay 5 Karl's Stones or 1 Diamond"},
    {"FIGHT_OP1_NAME", "Commander Lee"},
    {"FIGHT_OP2_NAME", "Albno"},
    {"FIGHT_DESC_PREFIX", "【DIFFICULT】<color='red'>Challenge : ["},
    {"FIGHT_DESC_SUFFIX", "] </color>\n【Reward】: Legendary items and Karl's Stone \n【Conditions】: Pay 5 Karl's Stones or 1 diamond to participate"},
    {"MENU_FIGHT_DIAMOND", "-1 Join it"},
    {"MENU_FIGHT_STONE", "-5 Join it"},
    {"MENU_QUEST_JOIN", "Join it"},
    {"MENU_SCENE_1_MOREBTN", "Book"},
    {"MENU_SCENE_1_MORECONFIRM", "Go to play!"},
    {"MENU_BOOK_NOTICE", "Unlock after defeating the boss"},
    {"MENU_SCENE_1_MORETITLE", "Book of the Twelve Magic Girls"},
    {"MENU_SCENE_1_MOREDESCRIBE", "Click on the image for details\n(After unlocking)"},
};
// clang-format on

bool isIntegerEntry(const std::string& key) {
    // These keys are listed by Constant::keys() but hold integers, so they are not found as texts
    // and the text check must step over them. A further integer entry has to be named here too, or
    // EveryTextEntryHasText stops when find gives null for it.
    return key == "SKILL_ITEMID_MIN" || key == "PACK_FULL_NUM";
}

// clang-format off
#define VH_ENTRY(key) {#key, &Constant::key}
// Ties a key to the very string object it must reach. VH_ENTRY makes both members from one token,
// so the spelling of the key and the entry it points to cannot drift apart: END_1 gives "END_1"
// and &Constant::END_1.
struct Wired {
    const char* key;
    // Kept as an address, not as a copy of the text, because different entries can hold equal
    // words: WATCH_ADS_BACK_TEXT and MENU_SCENE_1_ADBACK are both "Respawn", and text alone could
    // not tell such entries apart.
    const std::string* entry;
};
// Keys that code composes at run time must land on their own entry, not on a neighbour's.
const Wired kComposed[] = {
    VH_ENTRY(SKILL_NAME_1), VH_ENTRY(SKILL_NAME_2), VH_ENTRY(SKILL_NAME_3), VH_ENTRY(SKILL_NAME_4),
    VH_ENTRY(SKILL_GIFT_NAME_1_1), VH_ENTRY(SKILL_GIFT_NAME_1_2), VH_ENTRY(SKILL_GIFT_NAME_1_3),
    VH_ENTRY(SKILL_GIFT_NAME_2_1), VH_ENTRY(SKILL_GIFT_NAME_2_2), VH_ENTRY(SKILL_GIFT_NAME_2_3),
    VH_ENTRY(SKILL_GIFT_NAME_3_1), VH_ENTRY(SKILL_GIFT_NAME_3_2), VH_ENTRY(SKILL_GIFT_NAME_3_3),
    VH_ENTRY(SKILL_DES_1), VH_ENTRY(SKILL_DES_2), VH_ENTRY(SKILL_DES_3), VH_ENTRY(SKILL_DES_4),
    VH_ENTRY(SKILL_GIFT_DES_1_1_1), VH_ENTRY(SKILL_GIFT_DES_1_1_2), VH_ENTRY(SKILL_GIFT_DES_1_1_3),
    VH_ENTRY(SKILL_GIFT_DES_1_2_1), VH_ENTRY(SKILL_GIFT_DES_1_2_2), VH_ENTRY(SKILL_GIFT_DES_1_2_3),
    VH_ENTRY(SKILL_GIFT_DES_1_3_1), VH_ENTRY(SKILL_GIFT_DES_1_3_2), VH_ENTRY(SKILL_GIFT_DES_1_3_3),
    VH_ENTRY(SKILL_GIFT_DES_1_4_1), VH_ENTRY(SKILL_GIFT_DES_1_4_2), VH_ENTRY(SKILL_GIFT_DES_1_4_3),
    VH_ENTRY(SKILL_GIFT_DES_2_1_1), VH_ENTRY(SKILL_GIFT_DES_2_1_2), VH_ENTRY(SKILL_GIFT_DES_2_1_3),
    VH_ENTRY(SKILL_GIFT_DES_2_2_1), VH_ENTRY(SKILL_GIFT_DES_2_2_2), VH_ENTRY(SKILL_GIFT_DES_2_2_3),
    VH_ENTRY(SKILL_GIFT_DES_2_3_1), VH_ENTRY(SKILL_GIFT_DES_2_3_2), VH_ENTRY(SKILL_GIFT_DES_2_3_3),
    VH_ENTRY(SKILL_GIFT_DES_2_4_1), VH_ENTRY(SKILL_GIFT_DES_2_4_2), VH_ENTRY(SKILL_GIFT_DES_2_4_3),
    VH_ENTRY(SKILL_GIFT_DES_3_1_1), VH_ENTRY(SKILL_GIFT_DES_3_1_2), VH_ENTRY(SKILL_GIFT_DES_3_1_3),
    VH_ENTRY(SKILL_GIFT_DES_3_2_1), VH_ENTRY(SKILL_GIFT_DES_3_2_2), VH_ENTRY(SKILL_GIFT_DES_3_2_3),
    VH_ENTRY(SKILL_GIFT_DES_3_3_1), VH_ENTRY(SKILL_GIFT_DES_3_3_2), VH_ENTRY(SKILL_GIFT_DES_3_3_3),
    VH_ENTRY(SKILL_GIFT_DES_3_4_1), VH_ENTRY(SKILL_GIFT_DES_3_4_2), VH_ENTRY(SKILL_GIFT_DES_3_4_3),
    VH_ENTRY(PLOT_OPEN_SHOW_1), VH_ENTRY(PLOT_OPEN_SHOW_2), VH_ENTRY(PLOT_OPEN_SHOW_3),
    VH_ENTRY(PLOT_OPEN_SHOW_4), VH_ENTRY(PLOT_OPEN_SHOW_5),
    VH_ENTRY(END_1), VH_ENTRY(END_2), VH_ENTRY(END_3), VH_ENTRY(END_4), VH_ENTRY(END_5), VH_ENTRY(END_6),
    VH_ENTRY(END_7), VH_ENTRY(END_8), VH_ENTRY(END_9), VH_ENTRY(END_10), VH_ENTRY(END_11), VH_ENTRY(END_12),
    VH_ENTRY(MENU_BOOK_NAME_1), VH_ENTRY(MENU_BOOK_NAME_2), VH_ENTRY(MENU_BOOK_NAME_3),
    VH_ENTRY(MENU_BOOK_NAME_4), VH_ENTRY(MENU_BOOK_NAME_5), VH_ENTRY(MENU_BOOK_NAME_6),
    VH_ENTRY(MENU_BOOK_NAME_7), VH_ENTRY(MENU_BOOK_NAME_8), VH_ENTRY(MENU_BOOK_NAME_9),
    VH_ENTRY(MENU_BOOK_NAME_10), VH_ENTRY(MENU_BOOK_NAME_11), VH_ENTRY(MENU_BOOK_NAME_12),
};
#undef VH_ENTRY
// clang-format on

} // namespace

TEST(Constant, KeysFollowTheTableOrder) {
    const std::vector<std::string>& keys = Constant::keys();
    // The size check must come first and must be fatal: with more keys than expected, the loop
    // below would read past the end of kTableOrder.
    ASSERT_EQ(keys.size(), std::size(kTableOrder));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], kTableOrder[i]) << "position " << i;
    // A set drops repeats, so its size falls below the number of keys when one occurs twice. The
    // comparison above would pass if kTableOrder repeated the key at the same place.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key is listed twice";
}

// Walks the keys Constant itself reports, so entries absent from kQuoted are covered as well.
// Since text also gives an empty string for a missing key, an empty entry would look the same as
// no entry.
TEST(Constant, EveryTextEntryHasText) {
    for (const std::string& key : Constant::keys()) {
        // Without this step the null check below would end the test at once, as SKILL_ITEMID_MIN
        // is the first key of the table.
        if (isIntegerEntry(key)) continue;
        const std::string* text = Constant::find(key);
        // Fatal, because the next line dereferences the pointer; the keys after a failing one are
        // then not checked.
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
}

// Being listed by keys() does not make an entry a text. The integers are read through their own
// members and the lookup by name must refuse them, so code that walks keys() has to expect a null
// from find.
TEST(Constant, IntegerEntriesHoldTheirValuesAndAreNoTexts) {
    EXPECT_EQ(Constant::SKILL_ITEMID_MIN, 10000);
    EXPECT_EQ(Constant::PACK_FULL_NUM, 54);
    EXPECT_EQ(Constant::find("SKILL_ITEMID_MIN"), nullptr);
    EXPECT_FALSE(Constant::has("PACK_FULL_NUM"));
}

// Goes through find by name rather than through the members, so a key that leads to the wrong
// entry fails here too when the two texts differ. Entries absent from kQuoted, for example END_1,
// are not compared here.
TEST(Constant, QuotedTextsAreExact) {
    for (const Quoted& q : kQuoted) {
        const std::string* text = Constant::find(q.key);
        ASSERT_NE(text, nullptr) << q.key;
        // Markup is part of the text: the colour tag and its quotes in AD_INTRO_COMMON_DIAMOND
        // have to match as well.
        EXPECT_EQ(*text, q.text) << q.key;
    }
}

TEST(Constant, ComposedKeysFindTheirOwnEntry) {
    // Pointers are compared, so find must return the address of the Constant member itself; a copy
    // with the same words would fail. A key that is not found gives null and fails too.
    for (const Wired& w : kComposed)
        EXPECT_EQ(Constant::find(w.key), w.entry) << w.key;

    // The numbers go into the key in the order role, skill, gift, giving SKILL_GIFT_DES_2_4_3.
    // Swapping role and skill would give SKILL_GIFT_DES_4_2_3, which names no entry, as the first
    // number ends at 3.
    const int role = 2, skill = 4, gift = 3;
    const std::string key =
        "SKILL_GIFT_DES_" + std::to_string(role) + "_" + std::to_string(skill) + "_" + std::to_string(gift);
    EXPECT_EQ(Constant::text(key), Constant::SKILL_GIFT_DES_2_4_3);
    // The number is joined without padding, so one digit gives END_1 and two give END_12.
    EXPECT_TRUE(Constant::has("END_" + std::to_string(12)));
}

// Holds the three lookups to one answer for a key outside the table: null, false and an empty
// string, with no fallback to a similar key.
TEST(Constant, AMissingKeyGivesNone) {
    // Besides the empty key, each one misses in its own way. END_0 and END_13 lie just outside 1
    // to 12; the next two have a skill of 5 where 4 is the last and a role of 4 where 3 is the
    // last; the others differ from real keys by case, by a trailing space or by lacking the
    // number.
    for (const char* key : {"", "END_0", "END_13", "SKILL_GIFT_DES_1_5_1", "SKILL_GIFT_DES_4_1_1",
                            "skill_name_1", "SKILL_NAME_1 ", "MENU_BOOK_NAME_"}) {
        // The key is printed in quotes so that the empty one and the trailing space can be seen in
        // a failure.
        EXPECT_EQ(Constant::find(key), nullptr) << '"' << key << '"';
        EXPECT_FALSE(Constant::has(key)) << '"' << key << '"';
        // A missing key raises no error here, so a caller that must notice it asks has or find, or
        // tests for the empty string.
        EXPECT_EQ(Constant::text(key), "") << '"' << key << '"';
    }
}

TEST(Constant, EveryGiftDescriptionGivesItsFormulaInTheSkillLevel) {
    // Three roles, four skills and three gifts make 36 keys, from SKILL_GIFT_DES_1_1_1 to
    // SKILL_GIFT_DES_3_4_3. The limits must grow with the table, or added descriptions go
    // unchecked here.
    for (int role = 1; role <= 3; ++role)
        for (int skill = 1; skill <= 4; ++skill)
            for (int gift = 1; gift <= 3; ++gift) {
                const std::string key = "SKILL_GIFT_DES_" + std::to_string(role) + "_" +
                                        std::to_string(skill) + "_" + std::to_string(gift);
                // This find is the search of std::string, not Constant::find, and npos means not
                // found. The marker is literal, brackets included, so a text saying "skill level"
                // fails. A missing key gives an empty text and fails as well.
                EXPECT_NE(Constant::text(key).find("(skill lv)"), std::string::npos) << key;
            }
}

// Compares only pieces of the descriptions, so the wording around a formula can change while its
// numbers cannot. Texts that kQuoted also holds, such as SKILL_GIFT_DES_1_2_1, stay fixed in every
// character.
TEST(Constant, GiftDescriptionsCarryTheRulesNumbers) {
    // Sprint's gifts are the same permanent bonuses for every hero.
    const char* sprintAmount[] = {"HP=200*(skill lv)", "PA=10*(skill lv)", "second=2*(skill lv)"};
    for (int role = 1; role <= 3; ++role)
        for (int gift = 1; gift <= 3; ++gift) {
            // The middle number stays at 2, the skill whose name is Sprint, so the loops cover
            // nine keys.
            const std::string key = "SKILL_GIFT_DES_" + std::to_string(role) + "_2_" + std::to_string(gift);
            // Gifts count from 1 and the array from 0, hence the minus one: gift 3 reads
            // sprintAmount[2], so the third Sprint gift of each role must contain "second=2*(skill
            // lv)".
            EXPECT_NE(Constant::text(key).find(sprintAmount[gift - 1]), std::string::npos) << key;
        }

    // A key may stand here twice, since each row is a search of its own: SKILL_GIFT_DES_1_1_1 must
    // hold both its share of the damage and its 2 seconds, in either order. Spaces count, so
    // "10+5*(skill lv) seconds" would not match. Read as a formula, "10 + 5*(skill lv) seconds"
    // gives 25 seconds at level 3.
    const Quoted fragments[] = {
        {"SKILL_GIFT_DES_1_1_1", "10%*(skill lv) of the damage"},
        {"SKILL_GIFT_DES_1_1_1", "2 seconds"},
        {"SKILL_GIFT_DES_1_3_1", "10 + 5*(skill lv) seconds"},
        {"SKILL_GIFT_DES_1_3_2", "30*(skill lv)"},
        {"SKILL_GIFT_DES_1_4_1", "10% + 1%*(skill lv)"},
        {"SKILL_GIFT_DES_1_4_2", "10 + (skill lv) seconds"},
        {"SKILL_GIFT_DES_1_4_3", "60 seconds"},
        {"SKILL_GIFT_DES_2_1_3", "Using the shield as a sword"},
        {"SKILL_GIFT_DES_2_1_3", "10%*(skill lv)"},
        {"SKILL_GIFT_DES_2_4_1", "0.3*(skill lv)"},
        {"SKILL_GIFT_DES_2_4_2", "0.2*(skill lv)"},
        {"SKILL_GIFT_DES_3_1_3", "0.35*(skill lv)"},
        {"SKILL_GIFT_DES_3_3_1", "0.35*(skill lv) seconds"},
        {"SKILL_GIFT_DES_3_3_2", "1 + 0.4*(skill lv) seconds"},
        {"SKILL_GIFT_DES_3_4_2", "0.5*(skill lv) seconds"},
        {"SKILL_GIFT_DES_3_4_3", "0.5*(skill lv)"},
    };
    // A miss is not fatal, so one run reports all the lacking fragments with their keys.
    for (const Quoted& f : fragments)
        EXPECT_NE(Constant::text(f.key).find(f.text), std::string::npos) << f.key << " lacks " << f.text;
}

// Ties two families of entries together by page number: MENU_BOOK_NAME_5 must head END_5. The
// table lists both out of numerical order, 1, 3, 5, 6, 2 and so on, so the pages are reached by
// composed keys and not by position.
TEST(Constant, BookPagesAreHeadedByTheirGirlsNames) {
    std::set<std::string> names;
    for (int page = 1; page <= 12; ++page) {
        const std::string name = Constant::text("MENU_BOOK_NAME_" + std::to_string(page));
        const std::string bio = Constant::text("END_" + std::to_string(page));
        // Fatal, because with an empty name the heading tested below would shrink to a bare line
        // break.
        ASSERT_FALSE(name.empty()) << page;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with test. The added line break makes the name the whole first line; a longer
        // line that merely begins with the name fails.
        EXPECT_EQ(bio.rfind(name + "\n", 0), 0u) << "page " << page;
        // After the name and its line break at least 40 more bytes are needed, so a heading alone
        // is not enough. For a name of 10 bytes the text must have 51 or more.
        EXPECT_GT(bio.size(), name.size() + 40) << "page " << page;
        names.insert(name);
    }
    // A set keeps one copy of a repeated name, so a page that carries another page's name would
    // leave 11.
    EXPECT_EQ(names.size(), 12u);
}

// OPEN and CLOSE serve here as prefixes: "Open Mini Map" passes because "Open" matches at position
// 0. The comparison heeds case, so "open mini map" would fail. Changing OPEN or CLOSE therefore
// also touches the mini map captions.
TEST(Constant, MiniMapCaptionsSwitchByTheirPrefixes) {
    // The caption switch tests prefixes, so the opening caption must begin like the open text.
    for (const std::string* caption : {&Constant::MENU_SCENE_1_MINIMAPBTN, &Constant::OPEN_MINI_MAP})
        EXPECT_EQ(caption->rfind(Constant::OPEN, 0), 0u) << *caption;
    // "Close Mini Map" starts with "Close" and not with "Open", so a test of the prefix can tell
    // the two captions apart.
    EXPECT_EQ(Constant::CLOSE_MINI_MAP.rfind(Constant::CLOSE, 0), 0u);
}
