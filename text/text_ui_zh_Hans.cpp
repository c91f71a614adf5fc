// Simplified Chinese interface labels, by label number. Touch labels say 轻触 (tap), their desktop
// twins 41 to 48, 53, 54 and 55 say 点击 (click); label 19 keeps "0000" where the hint wait goes.
#include "text/text_tables.h"

namespace text {

extern const UiTable text_ui_zh_Hans;
const UiTable text_ui_zh_Hans = {{{
    "开始游戏",                                                        // 1 (not shown by any screen)
    "开始",                                                            // 2
    "继续",                                                            // 3
    "其他游戏",                                                        // 4
    "选项",                                                            // 5
    "重置游戏",                                                        // 6
    "选择语言",                                                        // 7
    "制作人员",                                                        // 8
    "提示",                                                            // 9
    "显示答案",                                                        // 10
    "隐藏答案",                                                        // 11 (not shown by any screen)
    "音乐音量",                                                        // 12
    "声音",                                                            // 13 (not shown by any screen)
    "音效音量",                                                        // 14
    "主菜单",                                                          // 15
    "确定",                                                            // 16
    "取消",                                                            // 17
    "轻触下方的标题，畅玩 Hollowquill Games 的其他冒险游戏！",         // 18
    "下一条提示将在 0000 后解锁",                                      // 19
    "返回",                                                            // 20 (not shown by any screen)
    "下一页",                                                          // 21 (not shown by any screen)
    "上一页",                                                          // 22 (not shown by any screen)
    "感谢游玩！",                                                      // 23
    "加载中……",                                                        // 24 (not shown by any screen)
    "更多游戏",                                                        // 25 (not shown by any screen)
    "访问我们的网站",                                                  // 26 (not shown by any screen)
    "为本游戏评分",                                                    // 27 (not shown by any screen)
    "关闭",                                                            // 28 (not shown by any screen)
    "游戏说明",                                                        // 29
    "页",                                                              // 30 (not shown by any screen)
    "语言",                                                            // 31 (not shown by any screen)
    "轻触主页按钮可调节音频，还可在“选项”中选择其他语言。",            // 32
    "轻触感兴趣的地方，收集有用的线索和物品。",                        // 33
    "轻触可打开或关闭背包。打开背包即可查看物品、日志、提示和地图。",  // 34
    "轻触放大镜可获取提示并查看谜题答案。",                            // 35
    "轻触地图可查看你去过的所有区域，以及你当前所在的位置。",          // 36
    "轻触日志可阅读你的野外图鉴，并回顾你找到的线索。",                // 37 (not shown by any screen)
    "轻触背包中的物品即可选中，并在游戏中使用。",                      // 38
    "轻触你想前往的方向即可移动。轻触屏幕底部可后退。",                // 39
    "设置",                                                            // 40 (not shown by any screen)
    "点击主页按钮可调节音频，还可在“选项”中选择其他语言。",            // 41
    "点击感兴趣的地方，收集有用的线索和物品。",                        // 42
    "点击可打开或关闭背包。打开背包即可查看物品、日志、提示和地图。",  // 43
    "点击放大镜可获取提示并查看谜题答案。",                            // 44
    "点击地图可查看你去过的所有区域，以及你当前所在的位置。",          // 45
    "点击日志可阅读你的野外图鉴，并回顾你找到的线索。",                // 46 (not shown by any screen)
    "点击背包中的物品即可选中，并在游戏中使用。",                      // 47
    "点击你想前往的方向即可移动。点击屏幕底部可后退。",                // 48
    "你找到了一件超级物品！",                                          // 49
    "带有此图标的物品可以进行互动，还能与其他物品组合。",              // 50
    "轻触此处继续。",                                                  // 51
    "某些超级物品可以从多个角度查看。轻触此按钮即可切换视角。",        // 52
    "试试 Hollowquill Games 推出的其他精彩应用！",                     // 53
    "点击此处继续。",                                                  // 54
    "某些超级物品可以从多个角度查看。点击此按钮即可切换视角。",        // 55
}}};

}  // namespace text
