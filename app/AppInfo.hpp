#pragma once
// Who made the program and how to reach them: the one place these texts live.
// Plain C++, no Qt, so that the command-line tool can name the contact address too.

#include <string_view>

namespace tavrix::app {

inline constexpr std::string_view kProgramCaption = "Таврикс";
inline constexpr std::string_view kAuthor = "Команда Таврикс";
inline constexpr std::string_view kEmail = "tavrix@example.org";
inline constexpr std::string_view kSite = "https://tavrix.example.org";
/// Named in the internal-error box: where to send an expression the engine could not handle.
inline constexpr std::string_view kContactAddress = kEmail;
/// Shown in the About window.
inline constexpr std::string_view kVersion = "v4.0";
inline constexpr std::string_view kReleaseDate = "5 августа 2008 год";
/// The name of the desktop entry, the icon and the metainfo the program is installed with.
inline constexpr std::string_view kDesktopId = "org.example.Tavrix";

} // namespace tavrix::app
