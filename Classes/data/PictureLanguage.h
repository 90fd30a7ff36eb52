#pragma once

// The director's language number for Chinese; every other number reads as English.
constexpr int kChineseLanguage = 1;

// "CN_" for Chinese, else "EN_": put before the name of every picture that carries words.
constexpr const char* pictureLanguagePrefix(int language) {
    return language == kChineseLanguage ? "CN_" : "EN_";
}
