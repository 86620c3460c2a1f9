# What the client reads at run time, shared by all presets. The tools add pictures, sounds and the world to it.
set(JIANGHU_RESOURCES ${CMAKE_SOURCE_DIR}/build/resources)
file(MAKE_DIRECTORY ${JIANGHU_RESOURCES}/fonts)

find_file(JIANGHU_FONT LXGWWenKai-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/lxgw-wenkai)
file(CREATE_LINK ${JIANGHU_FONT} ${JIANGHU_RESOURCES}/fonts/text.ttf SYMBOLIC)

file(GLOB_RECURSE config_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/config.stamp DEPENDS ${config_modules} COMMENT "Copying config/"
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/config ${JIANGHU_RESOURCES}/config
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/config.stamp)
add_custom_target(resources ALL DEPENDS ${CMAKE_BINARY_DIR}/config.stamp)

file(GLOB emitters CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/particle/*.lua)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/emitters.stamp DEPENDS ${emitters} COMMENT "Copying the emitters"
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/art/particle ${JIANGHU_RESOURCES}/assets/particle
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/emitters.stamp)
add_custom_target(emitters DEPENDS ${CMAKE_BINARY_DIR}/emitters.stamp)
add_dependencies(resources emitters)
