# English and German through Qt's translation tools. The .ts catalogues are
# kept here; the build makes of each a .qm for the windows (lrelease) and a
# PO file for tembroline-cli, which links no Qt (lconvert). After texts were
# added or changed, `cmake --build build --target update_translations` runs
# lupdate over the sources.
set(TRANSLATION_LANGUAGES de en)
set(TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/tembroline/translations)
find_program(LUPDATE lupdate HINTS /usr/lib/qt6/bin REQUIRED)
find_program(LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)
find_program(LCONVERT lconvert HINTS /usr/lib/qt6/bin REQUIRED)

set(TRANSLATION_FILES)
set(TS_FILES)
foreach(language IN LISTS TRANSLATION_LANGUAGES)
  set(ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/tembroline_${language}.ts)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/tembroline_${language}.qm)
  set(po ${CMAKE_CURRENT_BINARY_DIR}/translations/tembroline_${language}.po)
  add_custom_command(OUTPUT ${qm} ${po}
    COMMAND ${LRELEASE} -silent ${ts} -qm ${qm}
    COMMAND ${LCONVERT} -i ${ts} -o ${po} -of po -no-obsolete -no-untranslated
    DEPENDS ${ts} VERBATIM)
  list(APPEND TRANSLATION_FILES ${qm} ${po})
  list(APPEND TS_FILES ${ts})
endforeach()
add_custom_target(translations ALL DEPENDS ${TRANSLATION_FILES})
install(FILES ${TRANSLATION_FILES} DESTINATION ${TRANSLATIONS_INSTALL_DIR})

# lupdate's view of the marks: UiText::tr and QT_TRANSLATE_NOOP in the
# windows, CliText::tr in tembroline-cli, TABLE_TEXT in the string table and
# TRANSLATABLE for messages of the core.
set(TRANSLATED_SOURCE_DIRS app cli cli/qt resources catalog)
foreach(dir IN LISTS CORE_DIRS)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/qt)
    list(APPEND TRANSLATED_SOURCE_DIRS ${dir}/qt)
  endif()
endforeach()
set(LUPDATE_COMMAND ${LUPDATE} -silent -no-recursive -locations none -no-obsolete
    -tr-function-alias QT_TR_NOOP+=TABLE_TEXT,QT_TRANSLATE_NOOP+=TRANSLATABLE -extensions cpp,h)
add_custom_target(update_translations
  COMMAND ${LUPDATE_COMMAND} ${TRANSLATED_SOURCE_DIRS} -ts ${TS_FILES}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)

add_test(NAME translations COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/translations_test.sh
         ${CMAKE_CURRENT_SOURCE_DIR} $<TARGET_FILE:tembroline-cli> -- ${LUPDATE_COMMAND} ${TRANSLATED_SOURCE_DIRS})
set_tests_properties(translations PROPERTIES LABELS cli)
