/*
 * Pairs each text in two languages as compile-time constants; a painter picks one while drawing by
 * passing its language number to in(), and no current language is stored here. Single labels are
 * named constants in `words`, while texts that belong to a numbered thing stand in arrays. There
 * the position alone ties a text to its level, plane or popup, so reordering a row silently
 * renames things. Lists counted from 1 hold number n at entry n - 1 (level 8 is entry 7), but the
 * popups count from 0 and need no shift.
 */
#pragma once

// Every word the pictures carry, in English and Chinese.

#include <string>

namespace vx::content {

// Both fields need a value: an entry that leaves `cn` out still compiles, with a null pointer
// there, and making a std::string from that, as paintNotSavingLine does with kNotSaving, is
// undefined.
struct Words {
    const char* en;
    const char* cn;
    // Only 1 selects Chinese; 0, 2 or a negative number all give English, so an unknown language
    // still yields a text. The pointer is to a string literal: it stays valid for the whole run
    // and must not be freed.
    const char* in(int lang) const { return lang == 1 ? cn : en; }
};

namespace words {
inline constexpr Words kNewGame{"NEW GAME", "开始游戏"};
inline constexpr Words kNotSaving{"PROGRESS IS NOT BEING SAVED", "游戏进度无法保存"};
inline constexpr Words kHighScores{"HIGH SCORES", "最高纪录"};
inline constexpr Words kOptions{"OPTIONS", "游戏设置"};
inline constexpr Words kHelp{"HELP", "游戏帮助"};
inline constexpr Words kExit{"EXIT", "退出游戏"};
inline constexpr Words kExitQuestion{"LEAVE THE GAME?", "确定要退出游戏吗？"};
// The Chinese pair says confirm and cancel rather than a literal yes and no, which matches the
// wording of kExitQuestion.
inline constexpr Words kYes{"YES", "确定"};
inline constexpr Words kNo{"NO", "取消"};
inline constexpr Words kBack{"BACK", "返回"};
inline constexpr Words kRate{"RATE US", "给我们评分"};
inline constexpr Words kSubtitle{"AIR  COMBAT", "空 中 战 机"};
// Chinese keeps two totals apart: this one is a total score (总分), kTotalPoints a total of points
// (总点数).
inline constexpr Words kTotal{"TOTAL", "总分"};
// The same words stand again as entry 7 of kLevelNames; change both to keep them alike.
inline constexpr Words kEndless{"ENDLESS", "无尽模式"};
inline constexpr Words kMusic{"MUSIC", "音乐"};
inline constexpr Words kEffects{"SOUND FX", "音效"};
inline constexpr Words kMute{"MUTE", "静音"};
inline constexpr Words kDifficulty{"DIFFICULTY", "难度"};
inline constexpr Words kEasy{"EASY", "简单"};
inline constexpr Words kHard{"HARD", "困难"};
inline constexpr Words kControl{"STEERING", "操控方式"};
inline constexpr Words kTouch{"TOUCH", "触屏"};
inline constexpr Words kTilt{"TILT", "重力感应"};
inline constexpr Words kItemUse{"ITEMS", "道具使用"};
inline constexpr Words kAtOnce{"AT ONCE", "立即使用"};
inline constexpr Words kDoubleTap{"DOUBLE TAP", "双击使用"};
inline constexpr Words kStart{"START", "开始战斗"};
// kFailHint1 quotes this text in both languages, so rewording it here means rewording the hint.
inline constexpr Words kUpgrade{"UPGRADE", "改装战机"};
inline constexpr Words kSave{"SAVE", "保存"};
inline constexpr Words kConfigTitle{"FIGHTER SETUP", "战机配置"};
inline constexpr Words kTotalPoints{"TOTAL POINTS", "总点数"};
inline constexpr Words kFreePoints{"FREE POINTS", "剩余点数"};
inline constexpr Words kEarnPoints{"WIN POINTS IN BATTLE, SPEND THEM HERE", "在战斗中赢得点数，在这里分配"};
inline constexpr Words kSpeed{"SPEED", "速度"};
inline constexpr Words kArmor{"ARMOR", "装甲"};
inline constexpr Words kAttack{"ATTACK", "攻击"};
inline constexpr Words kBonus{"REPAIR BONUS", "维修加成"};
inline constexpr Words kMainMenu{"MAIN MENU", "返回主菜单"};
inline constexpr Words kContinue{"CONTINUE", "继续游戏"};
inline constexpr Words kPaused{"PAUSED", "游戏暂停"};
inline constexpr Words kMissionComplete{"MISSION COMPLETE", "任务完成"};
inline constexpr Words kMissionFailed{"MISSION FAILED", "任务失败"};
inline constexpr Words kScore{"SCORE", "得分"};
inline constexpr Words kPoints{"POINTS", "点数"};
inline constexpr Words kKillRate{"KILL RATE", "击毁率"};
// Reads BONUS in English but is not kBonus, which reads REPAIR BONUS; the Chinese texts differ as
// well.
inline constexpr Words kReward{"BONUS", "奖励"};
// The reward's upgrade points, counted into the points at the top: a sum, not a second total.
inline constexpr Words kRewardPoints{"+POINTS", "+点数"};
inline constexpr Words kMission{"MISSION", "任务"};
inline constexpr Words kLocked{"LOCKED", "未解锁"};
// Assists, gentler than the easiest difficulty and kept apart from it.
inline constexpr Words kAssist{"ASSIST", "辅助"};
inline constexpr Words kAssistOff{"ASSIST: OFF", "辅助：关闭"};
inline constexpr Words kAssisted{"ASSISTED", "辅助模式"};
inline constexpr Words kLife{"LIFE", "生命"};
inline constexpr Words kBest{"BEST", "最高分"};
// What helps, told where it can be acted on.
inline constexpr Words kMissionTip{"Tip: armor reduces every hit; lowering an attribute returns its point.",
                                   "提示：装甲减少每次伤害；降低属性会返还它的点数"};
inline constexpr Words kFailHint1{"TIP: PRESS UPGRADE ON THE MISSION SCREEN.", "提示：在任务界面点击“改装战机”。"};
inline constexpr Words kFailHint2{"MORE ARMOR REDUCES EVERY HIT YOU TAKE.", "提高装甲可减少每次受到的伤害。"};
}  // namespace words

// Level names, 1 to 8.
inline constexpr Words kLevelNames[8] = {
    {"GREEN VALLEY", "绿色山谷"}, {"DESERT STORM", "沙漠风暴"},  {"FROZEN FRONT", "冰封前线"},
    {"OPEN SEA", "怒海争锋"},     {"VALLEY RETURN", "重返山谷"}, {"SAND FORTRESS", "沙漠要塞"},
    {"LAST STAND", "最后防线"},   {"ENDLESS", "无尽模式"},
};

// Plane names and weapons, 1 to 6.
inline constexpr Words kPlaneNames[6] = {
    {"HORNET", "黄蜂"},   {"VIPER", "蝰蛇"},   {"LANCER", "长枪"},
    {"CRESCENT", "新月"}, {"TEMPEST", "风暴"}, {"PHANTOM", "幻影"},
};
// Same order as kPlaneNames: plane 4 is entry 3 in both, CRESCENT with its CRESCENT BLADES. A
// plane moved in one list has to move in the other.
inline constexpr Words kPlaneWeapons[6] = {
    {"TWIN CANNON", "双联机炮"},     {"WAVE BALLS", "波动光弹"},  {"TWIN LASER", "双联激光"},
    {"CRESCENT BLADES", "新月飞刃"}, {"SWEEP SPRAY", "扫射弹幕"}, {"SPREAD CANNON", "散射机炮"},
};

// Kill and pickup popups, kinds 0 to 13.
inline constexpr Words kPopups[14] = {
    {"GOOD!", "好！"},        {"NICE SHOT!", "漂亮！"}, {"SHOT DOWN", "击落"},   {"DESTROYED", "摧毁"},
    {"POWER UP", "火力升级"}, {"REPAIR", "修复"},       {"1 UP", "生命+1"},      {"FIRE BALL", "火球"},
    {"IRON CURTAIN", "铁幕"}, {"SHIELD", "护盾"},       {"ROCKETS", "追踪导弹"}, {"SUPER GUN", "超级机枪"},
    {"WINGMAN", "僚机"},      {"SIDE GUNS", "侧翼炮"},
};

// Mission briefings, 1 to 8: two short lines each.
inline constexpr Words kBriefings[8][2] = {
    {{"Enemy armour is crossing the valley.", "敌军装甲正穿越山谷。"},
     {"Clear the skies and stop the column.", "夺取制空权，阻止敌军纵队。"}},
    {{"A tank army moves under the sandstorm.", "坦克部队借沙暴掩护推进。"},
     {"Its twin-pod bomber leads the attack.", "双翼吊舱轰炸机领衔进攻。"}},
    {{"The northern front is frozen solid.", "北方前线已被冰雪封冻。"},
     {"Break the fortress wing by wing.", "逐一击毁要塞的机翼。"}},
    {{"No ground forces over open water.", "茫茫大海上没有地面部队。"},
     {"Sink the flying battleship.", "击沉空中战列舰。"}},
    {{"The enemy is back in the valley.", "敌军卷土重来，再次进入山谷。"},
     {"Its gun platform tracks every move.", "炮台平台会追踪你的一举一动。"}},
    {{"The desert fortress guards the pass.", "沙漠要塞扼守着关口。"},
     {"Twin guns, heavy armour. Hit the middle.", "双联炮塔，重甲防护，瞄准中部。"}},
    {{"Their last carrier rises with its drones.", "敌军最后的母舰携无人机升空。"},
     {"Destroy the turret and all five drones.", "摧毁炮塔和全部五架无人机。"}},
    {{"Wave after wave, boss after boss.", "一波接一波，强敌接踵而至。"},
     {"Survive as long as you can.", "尽可能坚持下去！"}},
};

}  // namespace vx::content
