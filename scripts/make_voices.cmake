# Speaks one language file's texts into WAV files with espeak-ng: every hint, message, dialog
# text, picture title and colour name, one file per key, in OUT/<key>.wav.
#   cmake -DESPEAK=/usr/bin/espeak-ng -DFIT=voicefit -DLANG_FILE=data/tintwick_German.ini
#         -DOUT=dir -DSTAMP=file -P make_voices.cmake
# voicefit then trims each to its sound and halves its rate (tools/voicefit).
# Picture titles are keyed by their catalogue entry's file name ("animals_cat.twk.wav").

cmake_minimum_required(VERSION 3.25)

foreach(Var IN ITEMS ESPEAK FIT LANG_FILE OUT STAMP)
    if(NOT DEFINED ${Var})
        message(FATAL_ERROR "usage: cmake -DESPEAK=program -DFIT=program -DLANG_FILE=file "
                            "-DOUT=folder -DSTAMP=file -P make_voices.cmake")
    endif()
endforeach()

set(SpokenSections Hint Message Text ExitDlg PictureTitle ColorName)

# One list item a line. Brackets and semicolons would split or join CMake's list items, so
# they are held in escapes until a line is read.
file(READ ${LANG_FILE} Content)
string(REPLACE "\r" "" Content "${Content}")
string(REPLACE "[" "<lb>" Content "${Content}")
string(REPLACE "]" "<rb>" Content "${Content}")
string(REPLACE ";" "<sc>" Content "${Content}")
string(REPLACE "\n" ";" Lines "${Content}")
set(Section "")
set(Voice "")
set(Keys)
foreach(Line IN LISTS Lines)
    string(REPLACE "<lb>" "[" Line "${Line}")
    string(REPLACE "<rb>" "]" Line "${Line}")
    string(REPLACE "<sc>" ";" Line "${Line}")
    if(Line MATCHES "^\\[([^]]*)\\]")
        set(Section ${CMAKE_MATCH_1})
    elseif(Section STREQUAL "Language" AND Line MATCHES "^Code=(.+)$")
        set(Voice ${CMAKE_MATCH_1})
    elseif(Section IN_LIST SpokenSections AND Line MATCHES "^([^;=][^=]*)=(.*)$")
        set(Key ${CMAKE_MATCH_1})
        set(Text "${CMAKE_MATCH_2}")
        if(Section STREQUAL "PictureTitle")
            string(REGEX REPLACE "^.*[/\\\\]" "" Key "${Key}") # the entry's file name
        endif()
        # What a child hears: no key names in brackets, no blanks the program fills in, no
        # accelerator marks; a bar (a new line on the screen) is a space.
        string(REGEX REPLACE " *\\([^()]*\\) *$" "" Text "${Text}")
        string(REGEX REPLACE "%[sd]" "" Text "${Text}")
        string(REPLACE "\"\"" "" Text "${Text}")
        string(REPLACE "&" "" Text "${Text}")
        string(REPLACE "|" " " Text "${Text}")
        string(STRIP "${Text}" Text)
        if(NOT Text STREQUAL "" AND NOT Key IN_LIST Keys)
            list(APPEND Keys ${Key})
            set("Text_${Key}" "${Text}")
        endif()
    endif()
endforeach()
if(Voice STREQUAL "")
    message(FATAL_ERROR "${LANG_FILE} names no [Language] Code to speak it in")
endif()

# The folder holds this language's voices only: a key taken out of the file loses its voice.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(Key IN LISTS Keys)
    file(WRITE ${OUT}/${Key}.txt "${Text_${Key}}")
    execute_process(COMMAND ${ESPEAK} -v ${Voice} -s 150 -f ${OUT}/${Key}.txt -w ${OUT}/${Key}.wav
                    RESULT_VARIABLE Result ERROR_VARIABLE Error)
    file(REMOVE ${OUT}/${Key}.txt)
    if(NOT Result EQUAL 0)
        message(FATAL_ERROR "espeak-ng could not speak ${Key} of ${LANG_FILE}: ${Error}")
    endif()
endforeach()
execute_process(COMMAND ${FIT} ${OUT} RESULT_VARIABLE Result ERROR_VARIABLE Error)
if(NOT Result EQUAL 0)
    message(FATAL_ERROR "voicefit could not fit the voices of ${LANG_FILE}: ${Error}")
endif()
file(TOUCH ${STAMP})
