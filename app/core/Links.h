// Where the game points outside itself. These are placeholders, to be filled in for a store release.
#pragma once

namespace pellora::links {

inline constexpr char kMoreGames[] = "https://store.example.org/search/pellora";
inline constexpr char kForParents[] = "https://www.example.org/pellora/parents";
inline constexpr char kPrivacyPolicy[] = "https://www.example.org/pellora/privacy";
inline constexpr char kSocialPage[] = "https://social.example.org/pellora";
inline constexpr char kSocialPageChinese[] = "https://social.example.org/zh/pellora";
inline constexpr char kVivoStorePage[] = "https://store.example.org/vivo/pellora";
inline constexpr char kPhotoSharingAppId[] = "org.example.pellora.photos";

}
