#pragma once
// Who made the program and how to reach them: the one place these texts live.

#include <string_view>

namespace tavrix::app {

inline constexpr std::string_view kProgramCaption = "Таврикс";
inline constexpr std::string_view kAuthor = "Команда Таврикс";
inline constexpr std::string_view kEmail = "tavrix@example.org";
inline constexpr std::string_view kSite = "https://tavrix.example.org";
/// Named in the internal-error box: where to send an expression the engine could not handle.
inline constexpr std::string_view kContactAddress = kEmail;

} // namespace tavrix::app
