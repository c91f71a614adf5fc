# Runs the front-end road script headless in a fresh data folder and checks the states it wrote.
# -DGAME=<creekside> -DSCRIPT=<front_road.txt> -DWORK=<folder> -DEXPECT_INTRO=ON|OFF
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the script stopped with ${status}: ${errors}")
endif()

function(expect file path expected)
  file(READ ${WORK}/${file} state)
  string(JSON actual GET "${state}" ${path})
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${file}: ${path} is \"${actual}\", not \"${expected}\"")
  endif()
endfunction()

expect(title.json scene title)
expect(menu.json scene mainmenu)
expect(menu.json "userSettings;0" OFF)
expect(intro.json "userSettings;0" ON)
expect(intro.json "music;playlist;0" 3)
expect(intro.json busy 0)
if(EXPECT_INTRO)
  expect(intro.json scene kv_intro)
  expect(intro.json "userSettings;3" kv_intro)
else()
  # Without World A the scene manager ignores the change: the menu waits, the game already started.
  expect(intro.json scene mainmenu)
endif()
