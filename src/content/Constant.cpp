/*
 * Holds the game's display texts as constant strings and serves them by key as well as by member.
 * Code can name a member directly, as RewardedAdsButton does with WATCH_ADS_TEXT, or pass the
 * member's name to find or text. A table of pointers joins the two ways, so find returns the very
 * member and not a second copy. The lookup index and the key list are both built from that table
 * on first use. A new text therefore needs its definition here and a row in the table; without the
 * row, lookups by key miss it.
 */
#include "content/Constant.h"

#include <map>

namespace vh {

// RewardedAdsButton::update shows this text while an advert can show and the next one while none
// can. The strings of this file are built during static initialisation, whose order between source
// files is not fixed, so a static initialiser elsewhere must not read them.
const std::string Constant::WATCH_ADS_TEXT = "Get Diamond";
const std::string Constant::WATCH_ADS_LOAD_TEXT = "[Download Diamond]";
// The same pair of wordings for the respawn offer: this one for an advert that is ready, the next
// for one still loading.
const std::string Constant::WATCH_ADS_BACK_TEXT = "Respawn";
const std::string Constant::WATCH_ADS_BACK_LOAD_TEXT = "Loading Ad";
// The number ties the texts of a skill together: SKILL_NAME_3 is described by SKILL_DES_3, and the
// gift texts with 3 as their middle number build on it, as SKILL_GIFT_DES_1_3_1 does with "Curse
// Power also summons".
const std::string Constant::SKILL_NAME_1 = "Bless Sheild";
const std::string Constant::SKILL_NAME_2 = "Sprint";
const std::string Constant::SKILL_NAME_3 = "Curse Power";
const std::string Constant::SKILL_NAME_4 = "Rejuvenation";
// The first number is the hero's group and the second is the class, which returns as the last
// number of SKILL_GIFT_DES. "Frost Class" is 2_2, so its texts include SKILL_GIFT_DES_2_1_2 with
// the frost flames and SKILL_GIFT_DES_2_4_2 with the frost storm.
const std::string Constant::SKILL_GIFT_NAME_1_1 = "Defense Class";
const std::string Constant::SKILL_GIFT_NAME_1_2 = "Assassination Class";
const std::string Constant::SKILL_GIFT_NAME_1_3 = "Magic Class";
const std::string Constant::SKILL_GIFT_NAME_2_1 = "Ember Class";
const std::string Constant::SKILL_GIFT_NAME_2_2 = "Frost Class";
const std::string Constant::SKILL_GIFT_NAME_2_3 = "Fight Class";
const std::string Constant::SKILL_GIFT_NAME_3_1 = "Wind Class";
const std::string Constant::SKILL_GIFT_NAME_3_2 = "Mountain Class";
const std::string Constant::SKILL_GIFT_NAME_3_3 = "Fire Class";
// The figures in the skill texts are typed into the sentence and are not taken from the code that
// applies the skill. A change of duration, cost or cooldown has to be repeated here, or the player
// reads the old value.
const std::string Constant::SKILL_DES_1 = "Adds a shield to the player, the shield can block all damage. Duration:1.0s. Consumes energy:50. Cooldown:4s";
const std::string Constant::SKILL_DES_2 = "Player movement speed is greatly increased and get 10% attack steal health. Duration:2s. Cooldown:8s";
// An increase by 100% means double: an attack of 80 reads as 160 for the six seconds.
const std::string Constant::SKILL_DES_3 = "Temporarily increase the player's attack by 100%. Duration:6s. Consumes energy:100. Cooldown:15s";
// Over the full ten seconds the stated rate adds up to 10 * 10% = 100% of HP outside battle, and
// to 10 * 5% = 50% when halved in battle.
const std::string Constant::SKILL_DES_4 = "Recover 10% HP per second (used in battle is halved). Duration:10s. Cooldown:30s";
// "(skill lv)" is plain text, not a placeholder: nothing in this file replaces it, and find and
// text return it as written. The player works out the formula, so at level 3 the share is 10% * 3
// = 30%, and a hit of 200 gives back 60 health.
const std::string Constant::SKILL_GIFT_DES_1_1_1 = "The shield also lets the player's attacks steal health for 2 seconds. Health stolen = 10%*(skill lv) of the damage dealt";
const std::string Constant::SKILL_GIFT_DES_1_1_2 = "The shield also increases the player's damage for 2 seconds. Damage increase = 10%*(skill lv)";
// The factor starts at 1, so the flame does more than the bare magic attack from level 1 on. With
// magic attack 200 at level 5 it reads 200 * (1 + 0.5) = 300.
const std::string Constant::SKILL_GIFT_DES_1_1_3 = "The shield breathes a stronger dragon flame forward, dealing magic damage to every enemy it passes. Damage = magic attack * (1 + 0.1*(skill lv))";
// The three permanent gifts are worded alike for the three heroes: this text equals
// SKILL_GIFT_DES_2_2_1 and SKILL_GIFT_DES_3_2_1, and the next two have their twins in the same
// way. They are separate strings, so a new figure has to be entered in three places. At level 3
// this one promises 600 HP.
const std::string Constant::SKILL_GIFT_DES_1_2_1 = "Permanently increase the player's HP, increase HP=200*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_1_2_2 = "Permanently increase the player's physical attack, increase PA=10*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_1_2_3 = "Permanently increase the player's energy recovery, increase energy per second=2*(skill lv)";
// At level 2 the illusion lasts 10 + 5 * 2 = 20 seconds; with a strike every 1.8 seconds that
// leaves room for about 11 strikes.
const std::string Constant::SKILL_GIFT_DES_1_3_1 = "Curse Power also summons an illusion of Arthur that strikes a touching enemy every 1.8 seconds with the player's physical attack. Lasts 10 + 5*(skill lv) seconds";
// "Instead of the illusion" refers to the first choice of this group, SKILL_GIFT_DES_1_3_1, so the
// wording depends on what that text describes. The loss applies to both defenses: at level 4 it is
// 120 physical and 120 magical.
const std::string Constant::SKILL_GIFT_DES_1_3_2 = "Instead of the illusion, Curse Power draws a magic circle for 10 seconds. Enemies inside lose physical and magical defense = 30*(skill lv)";
// The stated percentage is an addition to the normal damage: at level 3 it is 100% + 30% = 130%,
// so 100 damage becomes 230. The heroes' third choices here share this formula and differ in the
// effect they give up: illusion, trap or sword dance.
const std::string Constant::SKILL_GIFT_DES_1_3_3 = "Instead of the illusion, Curse Power raises magic damage even more. Magic damage increase = 100% + 10%*(skill lv), lasts 6 seconds";
// Replaces the flat 10% of SKILL_DES_4 by a rate that grows with the level. With 2000 max HP at
// level 5 it is 2000 * 15% = 300 per second, in battle as well.
const std::string Constant::SKILL_GIFT_DES_1_4_1 = "Rejuvenation heals more and is no longer halved in battle, but the player does not turn into a dragon. HP recovered per second = max HP * (10% + 1%*(skill lv))";
// A 50% chance of 50% more damage is 25% more on average. The level lengthens the form and does
// not change the chance: level 4 gives 14 seconds.
const std::string Constant::SKILL_GIFT_DES_1_4_2 = "While healing, turn into a dragon whose hits have a 50% chance to deal 50% more damage. Dragon form lasts 10 + (skill lv) seconds";
// The letter a is an intermediate value introduced for the three formulas after it. With level 2
// and magic attack 90 it is 180, so the guard gets 540 HP, 45 attack and 10 defense on top of its
// own.
const std::string Constant::SKILL_GIFT_DES_1_4_3 = "Instead of the dragon form, summon a guard that fights by the player's side for 60 seconds. With a = (skill lv) * magic attack, the guard gets HP + 3*a, attack + a/4, defense + a/18";
// The damage is stated per flame. With magic attack 100 at level 5 one flame does 100 * (1 + 1.0)
// = 200, and three hits on the same enemy make 600.
const std::string Constant::SKILL_GIFT_DES_2_1_1 = "The shield casts three fire flames forward, each dealing magic damage. Damage = magic attack * (1 + 0.2*(skill lv))";
// The level bonus is half that of the fire flames, with a slow in exchange: magic attack 100 at
// level 5 gives 150 per flame here against 200 there.
const std::string Constant::SKILL_GIFT_DES_2_1_2 = "The shield casts three frost flames forward, each dealing magic damage and slowing the enemy by 50% for 2.5 seconds. Damage = magic attack * (1 + 0.1*(skill lv))";
// The percent sign matters, because SKILL_GIFT_DES_2_2_2 gives a flat amount under a similar
// wording. With 300 PA at level 2 this text promises 20% of 300 = 60, the other one 20.
const std::string Constant::SKILL_GIFT_DES_2_1_3 = "Using the shield as a sword: the basic attack becomes a melee sword sweep and the shield casts no flames. Permanently increase the player's physical attack, increase PA=10%*(skill lv) of PA";
const std::string Constant::SKILL_GIFT_DES_2_2_1 = "Permanently increase the player's HP, increase HP=200*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_2_2_2 = "Permanently increase the player's physical attack, increase PA=10*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_2_2_3 = "Permanently increase the player's energy recovery, increase energy per second=2*(skill lv)";
// The two traps share the duration and the damage formula and differ in the effect on touch, so
// their figures belong together. With magic attack 200 at level 4 both read 200 * 1.2 = 240.
const std::string Constant::SKILL_GIFT_DES_2_3_1 = "Curse Power also places a slowly moving frost trap for 5 seconds. Enemies touching it take magic damage and lose 200 magical defense for 5 seconds. Damage = magic attack * (1 + 0.05*(skill lv))";
const std::string Constant::SKILL_GIFT_DES_2_3_2 = "Curse Power also places a slowly moving stun trap for 5 seconds. Enemies touching it take magic damage and are stunned for 2 seconds. Damage = magic attack * (1 + 0.05*(skill lv))";
const std::string Constant::SKILL_GIFT_DES_2_3_3 = "Instead of the trap, Curse Power raises magic damage even more. Magic damage increase = 100% + 10%*(skill lv), lasts 6 seconds";
// The steepest growth per level among the three last choices of this hero: at level 5 the factor
// is 1 + 1.5 = 2.5, so magic attack 100 gives 250.
const std::string Constant::SKILL_GIFT_DES_2_4_1 = "Channel a flame thrower for 10 seconds, burning the enemies in front with magic damage. Damage = magic attack * (1 + 0.3*(skill lv)). The player moves slowly while channeling and any action ends it";
// At level 5 an ice ball does 100 * (1 + 1.0) = 200 with magic attack 100. The slow of 30% is
// independent of the level.
const std::string Constant::SKILL_GIFT_DES_2_4_2 = "Call a frost storm for 10 seconds: ice balls fall around the player, deal magic damage and slow enemies by 30% for 1.5 seconds. Damage = magic attack * (1 + 0.2*(skill lv))";
// Two limits end the shield, whichever comes first: the absorbed total or the 12 seconds. At level
// 2 the total is 1040, and since half of a hit is absorbed, the shield is used up after 2080
// incoming damage.
const std::string Constant::SKILL_GIFT_DES_2_4_3 = "Extra create a magic shield, which can absorb 50% of the damage each time. Maximum absorbed = (skill lv) * 520, or lasts 12 seconds";
// The push is a speed, so the distance also depends on the 0.8 seconds: at level 5 it is 0.6 * 5 =
// 3 units per second, or 2.4 units in all.
const std::string Constant::SKILL_GIFT_DES_3_1_1 = "The shield throws a wind sword (uses one sword charge). The first enemy hit is stunned for 0.8 seconds and pushed back at 0.6*(skill lv) units per second for 0.8 seconds";
const std::string Constant::SKILL_GIFT_DES_3_1_2 = "The shield throws a sword (uses one sword charge) and increases the player's damage for 1 second. Damage increase = 20%*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_3_1_3 = "The shield plants an ember sword (uses one sword charge) that waits 15 seconds. 1 second after an enemy touches it, it explodes with magic damage. Damage = magic attack * (1 + 0.35*(skill lv))";
// Waiting time and fuse are separate figures: the sword stays for up to 15 seconds, and the one
// second counts from the touch. At level 4 the factor is 1 + 1.4 = 2.4, so magic attack 100 gives
// 240.
const std::string Constant::SKILL_GIFT_DES_3_2_1 = "Permanently increase the player's HP, increase HP=200*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_3_2_2 = "Permanently increase the player's physical attack, increase PA=10*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_3_2_3 = "Permanently increase the player's energy recovery, increase energy per second=2*(skill lv)";
const std::string Constant::SKILL_GIFT_DES_3_3_1 = "Curse Power also plants a thunder sword (uses one sword charge) that waits 15 seconds. 1 second after an enemy touches it, it strikes and stuns every enemy around it. Stun time = 0.35*(skill lv) seconds";
// The level extends the time: level 5 gives 1 + 2 = 3 seconds of triple throws, paid with one
// sword charge however long it lasts.
const std::string Constant::SKILL_GIFT_DES_3_3_2 = "Curse Power starts a sword dance (uses one sword charge): every basic attack throws a fan of three swords. Lasts 1 + 0.4*(skill lv) seconds";
const std::string Constant::SKILL_GIFT_DES_3_3_3 = "Instead of the sword dance, Curse Power raises magic damage even more. Magic damage increase = 100% + 10%*(skill lv), lasts 6 seconds";
// The chance stays at one half while the bonus grows: at level 5 a lucky hit does 100% more, which
// is 50% more on average during the 2.2 seconds.
const std::string Constant::SKILL_GIFT_DES_3_4_1 = "Launch all sword charges one after another. For 2.2 seconds every hit has a 50% chance to deal more damage. Damage increase = 20%*(skill lv)";
// The refill does not depend on the level; the time without enemy defense does, with 2 seconds at
// level 4.
const std::string Constant::SKILL_GIFT_DES_3_4_2 = "Refill all sword charges at once. For 0.5*(skill lv) seconds the player's attacks ignore defense";
const std::string Constant::SKILL_GIFT_DES_3_4_3 = "Plant a final ember sword (uses one sword charge) that waits 12 seconds. 0.1 seconds after an enemy touches it, it explodes and leaves burning ground for 8 seconds. Damage = magic attack * (1 + 0.5*(skill lv))";
// Ends at the colon with no space, so a level appended directly reads "Current Skill Level:3".
const std::string Constant::SKILL_GIFT_NOTICE_1 = "Current Skill Level:";
const std::string Constant::SKILL_GIFT_NOTICE_2 = "unlearnable";
const std::string Constant::STATUS_UNDEFEATED = "Not Downable";
const std::string Constant::STATUS_STUN = "Stun";
const std::string Constant::STATUS_SUPERARMOR = "Super Armor";
const std::string Constant::STATUS_HITTED = "Hit";
// MISSION_n is the task that opens the way to the next area, and MISSION_n_1 is the lord to defeat
// within the area so reached: after Taurus in MISSION_1 comes the lord of the Misty Woods in
// MISSION_1_1. MISSION_4 has no such second part.
const std::string Constant::MISSION_1 = "1.Defeat Night Watcher-Taurus then enter the Portal.";
const std::string Constant::MISSION_1_1 = "1-1.Defeat the Lord in the Misty Woods";
const std::string Constant::MISSION_2 = "2.Defeat Night Watcher-Ursa then enter the Portal.";
const std::string Constant::MISSION_2_1 = "2-1.Defeat the Lord in the Sun Desert";
const std::string Constant::MISSION_3 = "3.Defeat Night Watcher-Aquarius then enter the Portal.";
const std::string Constant::MISSION_3_1 = "3-1.Defeat the Lord in the Dragon Valley";
const std::string Constant::MISSION_4 = "4.Enter the Void portal and defeat the queen";
// A mark without a space on either side; whoever joins it to a mission text supplies the gap.
const std::string Constant::MISSION_COMPLETED = "[Done]";
// The number is that of the chapter to be entered, one above the mission asked for:
// SCENE_TRAN_NOTICE_2 bars the Misty Woods, which PLOT_OPEN_SHOW_2 names, until MISSION_1 is done.
// SCENE_TRAN_NOTICE_5 asks for the lords as a group, the ones in MISSION_1_1, MISSION_2_1 and
// MISSION_3_1.
const std::string Constant::SCENE_TRAN_NOTICE_2 = "Complete the mission to defeat Taurus before enter the Misty Woods";
const std::string Constant::SCENE_TRAN_NOTICE_3 = "Complete the mission to defeat Ursa before enter the Sun Desert";
const std::string Constant::SCENE_TRAN_NOTICE_4 = "Complete the mission to defeat Aquarius before enter the Dragon Valley";
const std::string Constant::SCENE_TRAN_NOTICE_5 = "Defeat all the lords before enter the Void";
const std::string Constant::SCENE_TRAN_NOTICE_6 = "Defeat the queen before enter the final chapter";
const std::string Constant::SCENE_TRAN_NOTICE_ING = "Transport countdown:";
// Four outcomes of an upgrade: success, plain failure, failure with the item lost, and failure
// with the level reset. The texts begin without a space, so an item name put in front needs its
// own separator.
const std::string Constant::ITEM_UPGRADE_SUCCESS_SUFFIX = "up level SUCCESS";
const std::string Constant::ITEM_UPGRADE_FAILED_SUFFIX = "up level FAILED";
const std::string Constant::ITEM_BROKEN_INFO_SUFFIX = "up level FAILED And its was broken";
const std::string Constant::ITEM_RESET_INFO_SUFFIX = "up level FAILED And its level was RESET";
// This text holds characters outside ASCII, as several below do. They take more than one byte in
// UTF-8, so size() is larger than the number of characters shown, and a cut at a byte position can
// split one.
const std::string Constant::STORE_BUY_SUCCESS = "Purchase success, please go to 【Package】 to check!";
const std::string Constant::STORE_BUY_FAIL_FOR_DIAMOND = "Purchase failed, need diamonds:";
// Ends in a full-width colon, while the diamond text above ends in an ASCII one; a search for ':'
// finds only the latter.
const std::string Constant::STORE_BUY_FAIL_FOR_STONE = "Purchase failed, need Karl‘s Stone：";
// Place and chapter title are one string with a full-width colon between them, so the two parts
// cannot be styled apart without splitting at that character.
const std::string Constant::PLOT_OPEN_SHOW_1 = "Night Town：That Day";
const std::string Constant::PLOT_OPEN_SHOW_2 = "Misty Woods：Bystander";
const std::string Constant::PLOT_OPEN_SHOW_3 = "Sun Desert：White Night";
const std::string Constant::PLOT_OPEN_SHOW_4 = "Dragon Valley：Fire and Sin";
const std::string Constant::PLOT_OPEN_SHOW_5 = "Void：For You";
const std::string Constant::PACK_FULL_NOTICE = "Package is full, delete some first";
const std::string Constant::PACK_FULL_TAG = "none";
// Ends in a colon for the item to follow, and warns that the stone is a possibility and not a
// certainty.
const std::string Constant::ITEM_DIS_NOTICE = "Are you sure to dismantle the item(Possibility to get Kaer's stone):";
// Ends in a plus sign, so an amount appended directly reads as a gain: "+" and 2 give "+2".
const std::string Constant::ITEM_DIS_SUCCESS_NOTICE = "Congratulations! Kaer‘s stone +";
// These two prefixes have the form of identifiers, not of display text: followed by 3 this one
// gives "Toggle_level_3". The trailing underscore is part of the name, and a change or a
// translation would have to be matched wherever such names are defined.
const std::string Constant::PICKUP_LEVEL_FILTER_PREFIX = "Toggle_level_";
const std::string Constant::PICKUP_POSITION_FILTER_PREFIX = "Toggle_position_";
// The names and the professions below pair up by their ending: NAME_FLORA goes with PRO_FLORA,
// "Flora" with "Stalker".
const std::string Constant::NAME_ZIMO = "ZiMo";
const std::string Constant::NAME_FLORA = "Flora";
const std::string Constant::NAME_ARTHUR = "Arthur";
const std::string Constant::PRO_ZIMO = "Wizard";
const std::string Constant::PRO_FLORA = "Stalker";
const std::string Constant::PRO_ARTHUR = "Knight";
// Name and profession are typed in again and not composed from NAME_ARTHUR and PRO_ARTHUR, so
// renaming a hero means changing this block, the background text and the name constants. The line
// breaks and the spaces around them are part of the text.
const std::string Constant::HERO_KNIGHT_BASIC_INFO = "Name: Arthur \n Profession: Knight \n";
// One paragraph with no line break in it: the widget that shows it has to wrap the text itself.
// The same holds for the other two background texts.
const std::string Constant::HERO_KNIGHT_BG_INFO = "Arthur was the last knight of the Night Town guard. On the night the Void opened above the town, the Night Watchers who had kept its streets for a hundred years turned their blades on the people, and Arthur held the gate alone until dawn. Dragon blood runs in his family, an old gift of the Dragon Valley that lets him take a dragon's shape when his life is at stake. With his blessed shield, his sword and his loyal squire Arya, he sets out to defeat the Night Watchers, cross the Misty Woods and the Sun Desert, and face the queen of the Void who stole the stars.";
const std::string Constant::HERO_MAGIC_BASIC_INFO = "Name: Zimo \n Profession: Wizard \n";
const std::string Constant::HERO_MAGIC_BG_INFO = "ZiMo grew up in the mage tower of the Misty Woods, where the old masters taught him to hold ember in one hand and frost in the other. He was reading the stars on the night they went out: the Void swallowed the sky over Night Town, and the fog of the woods turned against the mages who had tended it. Quick-tempered, curious and never far from a joke, ZiMo has left the tower to learn what the Void is and who rules it. Some say he knows more about its queen than he tells.";
const std::string Constant::HERO_STALKER_BASIC_INFO = "Name: Flora \n Profession: Stalker \n";
const std::string Constant::HERO_STALKER_BG_INFO = "Flora was raised by the caravans of the Sun Desert, where she learned to move without a sound and to guide her swords through the air by will alone. Her blades were forged in the fires of the Dragon Valley and come back to her after every throw. When the Void fell over the desert and turned its day into a white night, the caravan that raised her vanished in the sand. Now Flora hunts the lords who serve the Void, one by one, and keeps a list of names that grows shorter with every fight.";
// Carries rich-text markup: a widget that does not interpret the color tag would show it as
// letters. The amount repeats RewardedAdsScript::kAdDiamonds, which is 1, and must be changed with
// it; the larger first reward is not mentioned here.
const std::string Constant::AD_INTRO_COMMON_DIAMOND = "You can get <color='red'>1 diamond</color> after you watch the ad";
const std::string Constant::CHANNELING = "Channeling";
const std::string Constant::EXIT_GAME = "Are you sure to exit ?\n (wish you have fun with Vardenhall ^_^)";
// Two labels for the two states of one switch. They name the action a press brings and not the
// present state, so "Open Mini Map" belongs to a closed map.
const std::string Constant::OPEN_MINI_MAP = "Open Mini Map";
const std::string Constant::CLOSE_MINI_MAP = "Close Mini Map";
const std::string Constant::OPEN = "Open";
const std::string Constant::CLOSE = "Close";
// A prefix without a closing space: level 12 appended directly reads "Lv:12".
const std::string Constant::LV = "Lv:";
const std::string Constant::LOAD_GAME = "Load Game";
const std::string Constant::OVERWRITE = "Overwrite";
const std::string Constant::NAME = "Name";
const std::string Constant::LEVEL = "Level";
// Short forms of the character's values; the DETAIL_ block below has the long forms under the same
// endings and in the same order. The long form settles what a short one means where the letters do
// not: MR goes with "Energy Recovery" and MDA with "Multiple Damage Amplification".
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
// Breaks off after "You got", so it makes a full sentence when what was won is put after it.
const std::string Constant::EXTRA_BOSS_REWARD_TEXT = "Congratulations!\nYou got";
// Complete in itself, unlike the text above, and marked up with a color tag that the widget has to
// interpret.
const std::string Constant::EXTRA_BOSS_REWARD_DEFAULT_TEXT = "You get an extra LOTTERY!\nGet a <color='red'>LEGENDARY+</color> item by watching ad";
const std::string Constant::MENU_WELCOME_TITLE = "Vardenhall";
const std::string Constant::MENU_WELCOME_NEWGAME = "New Game";
const std::string Constant::MENU_WELCOME_RESUMEGAME = "Resume Game";
const std::string Constant::MENU_WELCOME_CANCEL = "Cancel";
const std::string Constant::MENU_WELCOME_CONFIRM = "Sure";
const std::string Constant::MENU_WELCOME_LOADTEXT = "Loading...";
const std::string Constant::MENU_WELCOME_EXIT = "Exit";
// The skill labels of this group repeat the skill names: this one equals SKILL_NAME_3, and the
// recovery, shield and sprint labels equal SKILL_NAME_4, SKILL_NAME_1 and SKILL_NAME_2. They are
// strings of their own, so a renamed skill needs both changed.
const std::string Constant::MENU_SCENE_1_ACTIVE = "Curse Power";
const std::string Constant::MENU_SCENE_1_ADBACK = "Respawn";
const std::string Constant::MENU_SCENE_1_ADINTRODETAILTEXT = "Watch a short ad to get diamonds for free.\nDiamonds respawn you, upgrade items and reset skills.";
// States both rewards that HandleUserEarnedReward can grant, kAdDiamonds = 1 and kFirstAdDiamonds
// = 5. The figures are typed in, so they have to follow those constants by hand.
const std::string Constant::MENU_SCENE_1_ADINTRODIAMONDTEXT = "Reward: 1 diamond (5 for your first ad)";
const std::string Constant::MENU_SCENE_1_ADINTROPLAY = "Watch Ad";
const std::string Constant::MENU_SCENE_1_ADINTROSKIP = "Skip";
const std::string Constant::MENU_SCENE_1_ADINTROTIMETEXT = "About 30 seconds";
// A negative number on a button is its price: "-1" is the one diamond that MENU_SCENE_1_BUYNOTICE
// names below. The upgrade, skill reset and fight buttons follow the same pattern.
const std::string Constant::MENU_SCENE_1_BUYBACK = "Respawn -1";
const std::string Constant::MENU_SCENE_1_BUYBACKNOTICE = "You died";
const std::string Constant::MENU_SCENE_1_BUYNOTICE = "Respawn here for 1 diamond, or watch an ad to respawn for free";
const std::string Constant::MENU_SCENE_1_BUYWATCHAD = "Watch Ad";
const std::string Constant::MENU_SCENE_1_EXITBTN = "Exit";
const std::string Constant::MENU_SCENE_1_EXITCANCEL = "Cancel";
const std::string Constant::MENU_SCENE_1_EXITLEAVE = "Leave";
// Promises a save before leaving, so this wording depends on the exit button saving.
const std::string Constant::MENU_SCENE_1_EXITNOTICE = "Return to the title screen?\nYour progress will be saved.";
const std::string Constant::MENU_SCENE_1_EXTRACLOSE = "Close";
const std::string Constant::MENU_SCENE_1_EXTRANOTICE = "A new page of the Book is unlocked!";
const std::string Constant::MENU_SCENE_1_EXTRARECEIVE = "Receive";
const std::string Constant::MENU_SCENE_1_EXTRASKIP = "Skip";
const std::string Constant::MENU_SCENE_1_MAPBTN = "Map";
// Equal to OPEN_MINI_MAP, the label for a closed map; the two must stay alike for the button not
// to change its wording when the map is toggled.
const std::string Constant::MENU_SCENE_1_MINIMAPBTN = "Open Mini Map";
const std::string Constant::MENU_SCENE_1_MISSIONBTN = "Mission";
const std::string Constant::MENU_SCENE_1_NAMEVALUE = "Arthur";
const std::string Constant::MENU_SCENE_1_PACKAGEBTN = "Package";
const std::string Constant::MENU_SCENE_1_RECOVERY = "Rejuvenation";
const std::string Constant::MENU_SCENE_1_RETRY = "Retry";
const std::string Constant::MENU_SCENE_1_SAVEBTN = "Save";
const std::string Constant::MENU_SCENE_1_SAVENOTICE = "Game saved";
const std::string Constant::MENU_SCENE_1_SHEILD = "Bless Sheild";
const std::string Constant::MENU_SCENE_1_SKILLBTN = "Skill";
const std::string Constant::MENU_SCENE_1_SPRINT = "Sprint";
const std::string Constant::MENU_SCENE_1_STOREBTN = "Store";
const std::string Constant::MENU_PACK_BACK = "Exit";
const std::string Constant::MENU_PACK_EQUIP = "Equip";
const std::string Constant::MENU_PACK_SORT = "Sort Items";
const std::string Constant::MENU_PACK_RMHELMET = "Rm Helmet";
const std::string Constant::MENU_PACK_RMWEAPON = "Rm Weapon";
const std::string Constant::MENU_PACK_RMSHEILD = "Rm Sheild";
const std::string Constant::MENU_PACK_RMARMOR = "Rm Armor";
const std::string Constant::MENU_PACK_RMAMULET = "Rm Amulet";
// Payment in stones with an uncertain result: the notice below warns of the two bad outcomes that
// ITEM_RESET_INFO_SUFFIX and ITEM_BROKEN_INFO_SUFFIX report. The spaces within the label are part
// of the string.
const std::string Constant::MENU_PACK_STONEUPDATE = "-1  UpLv";
const std::string Constant::MENU_PACK_STONEUPDATE_NOTICE = "may reset and even broken";
// Two numbers with different meanings: -1 is the price and +1 the level gained. The notice after
// it promises certain success, in contrast to the upgrade above.
const std::string Constant::MENU_PACK_DIAMONDUPDATE = "-1   Lv +1";
const std::string Constant::MENU_PACK_DIAMONDUPDATE_NOTICE = "100% success";
const std::string Constant::MENU_PACK_ITEM_EQUIP = "Equip";
const std::string Constant::MENU_PACK_ITEM_DISMANTLE = "Dismantle";
const std::string Constant::MENU_PACK_DIS_SURE = "Sure";
const std::string Constant::MENU_PACK_DIS_CANCEL = "Cancel";
const std::string Constant::MENU_PACK_UPDATE_CONFIRM = "Confirm";
const std::string Constant::MENU_PACK_PICKUP_BTN = "Pickup Filter";
const std::string Constant::MENU_PACK_PICKUP_CANCEL = "Cancel";
// The filter works by exclusion: a checked box means that items of that level or type are left
// lying. Code that reads the boxes as a list of wanted items would turn the choice around.
const std::string Constant::MENU_PACK_PICKUP_NOTICE = "After checking, you can no longer pick up item of the corresponding level or type";
// The five levels and the five kinds of item below are the labels for the two sorts of filter
// named by PICKUP_LEVEL_FILTER_PREFIX and PICKUP_POSITION_FILTER_PREFIX.
const std::string Constant::MENU_PACK_PICKUP_LV1 = "Level 1";
const std::string Constant::MENU_PACK_PICKUP_LV2 = "Level 2";
const std::string Constant::MENU_PACK_PICKUP_LV3 = "Level 3";
const std::string Constant::MENU_PACK_PICKUP_LV4 = "Level 4";
const std::string Constant::MENU_PACK_PICKUP_LV5 = "Level 5";
const std::string Constant::MENU_PACK_PICKUP_HELMET = "Helmet";
const std::string Constant::MENU_PACK_PICKUP_WEAPON = "Weapon";
const std::string Constant::MENU_PACK_PICKUP_SHEILD = "Sheild";
const std::string Constant::MENU_PACK_PICKUP_ARMOR = "Armor";
const std::string Constant::MENU_PACK_PICKUP_AMULET = "Amulet";
// The title, selection and hero screens have their own loading text with equal wording, so each
// can be changed alone, and a change meant for the three has to be made three times.
const std::string Constant::MENU_SELECT_LOADTEXT = "Loading...";
const std::string Constant::MENU_SELECT_BACK = "Back";
const std::string Constant::MENU_SKILL_CHECK = "Check";
const std::string Constant::MENU_SKILL_LEARN = "Learn";
// Ends at the colon; a count of 4 appended directly reads "Available Points:4".
const std::string Constant::MENU_SKILL_AVAILABLE_POINTS = "Available Points:";
const std::string Constant::MENU_SKILL_EXIT = "Exit";
// The price of a reset stands first, as on the other buttons that cost something.
const std::string Constant::MENU_SKILL_RESET = "-1 Reset";
const std::string Constant::MENU_STORE_BUY = "Buy";
const std::string Constant::MENU_STORE_EXIT = "Exit";
const std::string Constant::MENU_STORE_GETDIAMONDS = "Get Diamonds";
const std::string Constant::MENU_STORE_SHOWAGAIN = "Show Again";
// A whole paragraph without line breaks despite the name: it needs a widget that wraps, not a
// one-line heading.
const std::string Constant::MENU_END_TITLE = "The queen of the Void has fallen, and the sky over Vardenhall remembers its stars. The Night Watchers keep Night Town again, the fog of the Misty Woods has lifted, the Sun Desert sees its sun set at last, and the dragons sleep in their valley. The twelve magic girls whose stories fill your book are free; their pages will stay with you. Yet the portal to the Void still stands open, and every road leads back to Night Town.";
const std::string Constant::MENU_END_EXIT = "Continue";
const std::string Constant::MENU_HERO_CONFIRM = "Confirm";
const std::string Constant::MENU_HERO_CANCEL = "Back";
const std::string Constant::MENU_HERO_LOADTEXT = "Loading...";
// The hero names once more, equal to NAME_ARTHUR, NAME_ZIMO and NAME_FLORA but not taken from
// them; a rename has to reach both sets.
const std::string Constant::MENU_HERO_ARTHUR = "Arthur";
const std::string Constant::MENU_HERO_ZIMO = "ZiMo";
const std::string Constant::MENU_HERO_FLORA = "Flora";
// The wait of five minutes is typed in here and again in QUEST_WRONG, so the two change together
// with the rule they describe.
const std::string Constant::QUEST_TIMEOUT = "Answer timed out.Please try again in 5 minutes";
const std::string Constant::QUEST_NEXTROUND = "Time until the next round of answering questions: ";
// The prize of 10 stones repeats RewardedAdsScript::kQuestStones, which HandleQuestEarnedReward
// grants; QUEST_AWARD states it a second time. Raising the constant without these two texts would
// announce the old prize.
const std::string Constant::QUEST_INTRO = "Participate in the knowledge contest, answer 5 questions in a row, and have a chance to get 10 Karl's Stones! Do you want to challenge?";
const std::string Constant::QUEST_ERROR = "Something wrong~Pls try it again";
const std::string Constant::QUEST_AWARD = "Congratulations, you got 10 Karl‘s Stones!";
const std::string Constant::QUEST_CORRECT = "Congratulations, you answered correctly!";
const std::string Constant::QUEST_WRONG = "Wrong answer.Please try again in 5 minutes";
// The price of a fight, 5 stones or 1 diamond, is written in four places: here, in
// FIGHT_DESC_SUFFIX, and as "-1" and "-5" on the two join buttons.
const std::string Constant::FIGHT_UNPAY = "The challenge needs to pay 5 Karl's Stones or 1 Diamond";
// The two opponents also have a page in the book: their names return in END_8 and END_7 and in the
// matching MENU_BOOK_NAME entries.
const std::string Constant::FIGHT_OP1_NAME = "Commander Lee";
const std::string Constant::FIGHT_OP2_NAME = "Albno";
// Prefix and suffix belong together around an opponent's name: this one opens the color tag and a
// bracket that the suffix closes. With FIGHT_OP1_NAME between them the red part reads "Challenge :
// [Commander Lee]". Used alone, either half leaves an unmatched tag.
const std::string Constant::FIGHT_DESC_PREFIX = "【DIFFICULT】<color='red'>Challenge : [";
const std::string Constant::FIGHT_DESC_SUFFIX = "] </color>\n【Reward】: Legendary items and Karl's Stone \n【Conditions】: Pay 5 Karl's Stones or 1 diamond to participate";
const std::string Constant::MENU_FIGHT_DIAMOND = "-1 Join it";
const std::string Constant::MENU_FIGHT_STONE = "-5 Join it";
const std::string Constant::MENU_QUEST_JOIN = "Join it";
const std::string Constant::MENU_SCENE_1_MOREBTN = "Book";
const std::string Constant::MENU_SCENE_1_MORECONFIRM = "Go to play!";
// The first line is the name and the story follows after the line break, so the text up to the
// first "\n" is the page's heading. The number is the page number, shared with MENU_BOOK_NAME. The
// definitions are not in numeric order, 2 coming after 6 for example, so a page must be found by
// its number and not by its place in the list.
const std::string Constant::END_1 = "Pyra\nEldest of the four dragon lords of the Dragon Valley, Pyra wears the scarlet scales and is always the first to come down from the sky. Her claws strike hard enough to stun a knight in his armor. Long ago she shared her blood with a family of knights in Night Town, and she has never told anyone why.";
const std::string Constant::END_3 = "Nerissa\nNerissa, the blue dragon lord, reads the sky the way others read books. When she finally lands, she calls down balls of cold fire on the place where her enemy stands. She keeps the valley's records and remembers every name the Void has taken.";
const std::string Constant::END_5 = "Ursa\nUrsa is the Night Watcher of the northern gate of Night Town. When she fights, her blows come faster and faster until no eye can follow them. She once walked the streets each night with a lantern in hand; now the lantern burns with the pale light of the Void, and she bars the road to the Sun Desert.";
const std::string Constant::END_6 = "Aquarius\nAquarius, the Night Watcher of the old well, was the wisest of the three. In battle she raises a ring of eight flames that circle her and close in on her foe. She was the first to see the Void coming and the last to believe it, and she still guards the road to the Dragon Valley.";
const std::string Constant::END_2 = "Sylva\nThe green dragon lord tends the springs and forests of the Dragon Valley. Wherever Sylva lands, spheres of healing light rise from the ground to close her wounds. She was the gentlest of the twelve, until the Void taught her that kindness can be a wall as well as a gift.";
const std::string Constant::END_4 = "Violetta\nYoungest and proudest of the dragon lords, Violetta wears violet scales and circles above the valley longer than her sisters before she comes down last. Her fury is famous: any of her blows may strike with double force. She swore she would be the last to fall, and so far she has kept her word.";
const std::string Constant::END_10 = "Ezamo\nEzamo is the lord of the Sun Desert and the mother of its great lizards. While her lizards live her rage grows, and when she is hurt her skin hardens like stone. Since the Void turned the desert's day into a white night, she has not once seen the sun rise over her dunes.";
const std::string Constant::END_8 = "Commander Lee\nCommander Lee led the guard of Night Town before the Void came. She never stands still: when struck she leaves an illusion behind and leaps away, then falls on her enemy from above. Her soldiers still follow her, though no one remembers giving the order.";
const std::string Constant::END_9 = "Elowen\nElowen, the Black Witch, rules the Misty Woods from a house no map can find. She throws yellow fire and binds the air around her with a ring of flames. Travellers lost in the fog say she only wanted to be left alone, and that the Void gave her exactly that.";
const std::string Constant::END_7 = "Albno\nAlbno is the champion of the fight club and has never refused a challenge. In the ring she calls down falling fire on her challengers and raises spheres of healing light around herself. She fights for Karl's Stones and legendary arms, and, some say, to forget a promise she could not keep.";
const std::string Constant::END_11 = "Taurus\nTaurus is the Night Watcher of the town square and the strongest of the three. For long moments in every fight nothing can knock her down, and she walks through blows as if they were rain. She guards the portal to the Misty Woods and lets no one pass who has not beaten her.";
const std::string Constant::END_12 = "Vesper\nVesper, the queen of the Void, was once the twelfth magic girl of Vardenhall. She opened the Void for someone she loved and has held it open ever since. Little dragons answer her call, her leap shakes the ground, and when she is close to defeat her halo burns bright enough to end the world around her.";
// The name alone, for page 1; it equals the first line of END_1 and has to be changed with it. The
// entries run in the same mixed order as the END texts.
const std::string Constant::MENU_BOOK_NAME_1 = "Pyra";
const std::string Constant::MENU_BOOK_NAME_3 = "Nerissa";
const std::string Constant::MENU_BOOK_NAME_5 = "Ursa";
const std::string Constant::MENU_BOOK_NAME_6 = "Aquarius";
const std::string Constant::MENU_BOOK_NAME_2 = "Sylva";
const std::string Constant::MENU_BOOK_NAME_4 = "Violetta";
const std::string Constant::MENU_BOOK_NAME_10 = "Ezamo";
const std::string Constant::MENU_BOOK_NAME_8 = "Commander Lee";
const std::string Constant::MENU_BOOK_NAME_9 = "Elowen";
const std::string Constant::MENU_BOOK_NAME_7 = "Albno";
const std::string Constant::MENU_BOOK_NAME_11 = "Taurus";
const std::string Constant::MENU_BOOK_NAME_12 = "Vesper";
const std::string Constant::MENU_BOOK_NOTICE = "Unlock after defeating the boss";
const std::string Constant::MENU_SCENE_1_MORETITLE = "Book of the Twelve Magic Girls";
// The condition in brackets goes with MENU_BOOK_NOTICE, which says how a page gets unlocked.
const std::string Constant::MENU_SCENE_1_MOREDESCRIBE = "Click on the image for details\n(After unlocking)";

namespace {
// One row of the lookup table. It owns nothing: the key is a string literal and the text is a
// static member, so rows can be copied freely and both pointers stay valid for as long as lookups
// are made in the running program.
struct Entry {
    const char* key;
    // Null for a key that is listed but has no string here, such as PACK_FULL_NUM. find treats
    // such a key like an unknown one, while keys still reports it.
    const std::string* text;
};
// The single source for find and keys. It sits in a function so that it is built on first use,
// whatever the order in which source files are initialised.
const std::vector<Entry>& table() {
    // The rows store addresses of the members, which are fixed even before the strings themselves
    // are built. The key must be spelled exactly like the member by hand; the compiler checks the
    // right side of a row but not the left. The order of the rows is the order keys returns.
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
    // Returning a reference is sound because the vector is static; callers share this one object
    // and cannot change it.
    return t;
}
} // namespace

// Returns the member's address, or null both for an unknown key and for a key listed without a
// text. The match is exact and case-sensitive. The caller must not delete the result, and it needs
// no copy while the program runs.
const std::string* Constant::find(std::string_view key) {
    // Built once by the lambda on the first call and only read afterwards; C++ guarantees that
    // simultaneous first calls wait for that one construction. The map's keys are views of the
    // table's literals, so a lookup creates no string.
    static const std::map<std::string_view, const std::string*> index = [] {
        std::map<std::string_view, const std::string*> m;
        // Rows with a null text are skipped, so a hit in the index has a real string behind it.
        // emplace leaves an existing entry alone: if a key stood in the table twice, the first row
        // would win.
        for (const Entry& e : table())
            if (e.text) m.emplace(e.key, e.text);
        return m;
    }();
    auto it = index.find(key);
    // end() must not be dereferenced, so a miss is turned into null before second is read.
    return it == index.end() ? nullptr : it->second;
}

// The convenient form of find for callers that want a value: it returns a copy of its own. A
// missing key gives an empty string, so a misspelled key shows as a blank label and raises no
// error; a caller that has to tell the difference uses find.
std::string Constant::text(std::string_view key) {
    const std::string* t = find(key);
    return t ? *t : std::string();
}

// Lists the keys in table order, including those for which find returns null. A caller that walks
// this list and looks up the texts therefore has to test the pointer: SKILL_ITEMID_MIN is the
// first key, and find gives null for it.
const std::vector<std::string>& Constant::keys() {
    // Made on the first call and kept, so later calls return the same vector without building the
    // strings again.
    static const std::vector<std::string> k = [] {
        std::vector<std::string> v;
        // No filter on the text here, unlike in find; a key repeated in the table would also
        // appear twice.
        for (const Entry& e : table()) v.emplace_back(e.key);
        return v;
    }();
    return k;
}

} // namespace vh
