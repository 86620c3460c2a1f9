# Installs the glyph package into FOLDER, which all checkouts share, unless it already holds what package.json pins.
set(manifest "${CMAKE_CURRENT_LIST_DIR}/package.json")
file(MAKE_DIRECTORY "${FOLDER}")
file(LOCK "${FOLDER}" DIRECTORY)
file(SHA256 "${manifest}" wanted)
if(EXISTS "${FOLDER}/installed-${wanted}")
    return()
endif()
file(COPY_FILE "${manifest}" "${FOLDER}/package.json")
# Node trusts the system's store of certificates in place of its own, so that a machine whose own authority stands
# between it and the registry needs nothing but that authority in the store.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env NODE_OPTIONS=--use-openssl-ca npm install --ignore-scripts --no-audit --no-fund --no-package-lock --loglevel=error
    WORKING_DIRECTORY "${FOLDER}"
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(TOUCH "${FOLDER}/installed-${wanted}")
