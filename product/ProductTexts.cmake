# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop entry, the AppStream metainfo and the Debian package say about Tavrix,
# written once here. The version, the release date, the site, the contact address and the
# web addresses come from project() and the product's cache variables (CMakeLists.txt
# beside this file).
#
# The descriptions are paragraphs separated by an empty line, wrapped to fit a Debian
# control file, and free of XML's special characters.

set(TAVRIX_SUMMARY "Calculate an expression and see every operation it took")
set(TAVRIX_SUMMARY_RU "Считает пример и показывает каждое действие по порядку")
# PROJECT_DESCRIPTION ("Step-by-step calculator") is the English generic name.
set(TAVRIX_GENERIC_NAME_RU "Пошаговый калькулятор")
set(TAVRIX_DEVELOPER "Tavrix team")
set(TAVRIX_DEVELOPER_RU "Команда Таврикс")

set(TAVRIX_DESCRIPTION [=[
Tavrix is a calculator with a Russian interface that shows its work. Type
an expression with a decimal comma, or build it on the keypad, and it shows
the answer together with every single operation performed, numbered, and
the expression left after each step. A double-click on a step loads that
remainder back into the field.

It knows +, -, *, /, \ (division of numbers rounded to whole numbers), ^,
the square root K(...) and round brackets, and a number written against a
bracket multiplies it. A faulty expression gets a short message, and the
caret jumps to the fault.

The command tavrix-calc runs the same engine from a terminal, with a report
for people or one JSON object per expression, for scripts and checks.
]=])

set(TAVRIX_DESCRIPTION_RU [=[
Таврикс — калькулятор, который показывает, как получен ответ. Введите
пример с десятичной запятой или наберите его на клавишах окна, и он
покажет ответ, каждое действие по порядку с его номером и то, что
осталось от примера после каждого действия. Двойной щелчок по шагу
возвращает этот остаток в поле примера.

Он знает +, -, *, /, \ (деление округлённых до целых чисел), ^,
квадратный корень K(...) и круглые скобки, а число, записанное вплотную
к скобке, умножается на неё. На ошибку в примере он отвечает коротким
сообщением и ставит курсор туда, где она.

Команда tavrix-calc считает так же в терминале: отчёт для человека или
по объекту JSON на каждый пример, для сценариев и проверок.
]=])

# What this release brings, for the metainfo's release notes.
set(TAVRIX_RELEASE_NOTES [=[
The first release for Linux: the window tavrix and the command tavrix-calc
over the same engine, with the help document, manual pages in English and
Russian, the desktop entry and the icons.
]=])
set(TAVRIX_RELEASE_NOTES_RU [=[
Первый выпуск для Linux: окно tavrix и команда tavrix-calc на одном и том
же вычислителе, со справкой, страницами руководства на английском и
русском языках, пунктом меню и значками.
]=])

# The caption of the screenshot (docs/screenshot.png) in the software centre.
set(TAVRIX_SCREENSHOT_CAPTION
    "The main window: an expression, its answer, every operation and what was left after it")
set(TAVRIX_SCREENSHOT_CAPTION_RU
    "Главное окно: пример, ответ, каждое действие и то, что осталось от примера после него")

# The text with XML's special characters written as entities: for values a packager sets.
function(tavrix_xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The paragraphs of `text` as the metainfo's <p> elements, in language `lang` (empty for
# the untranslated ones), each <p> indented by `indent` and its lines by two blanks more.
function(tavrix_metainfo_paragraphs out text lang indent)
    string(STRIP "${text}" text)
    set(open "<p>")
    if(lang)
        set(open "<p xml:lang=\"${lang}\">")
    endif()
    string(REGEX REPLACE "\n\n+" "\n${indent}</p>\n${indent}${open}\n${indent}  " text "${text}")
    string(REGEX REPLACE "\n([^ ])" "\n${indent}  \\1" text "${text}")
    set(${out} "${indent}${open}\n${indent}  ${text}\n${indent}</p>" PARENT_SCOPE)
endfunction()
