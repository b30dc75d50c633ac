# The outside services of pondra_game_services: libcurl for analytics uploads and remote
# settings, libnotify (when present) for desktop reminders. Included after cmake/game.cmake.
if(EMSCRIPTEN)
  # The browser fetches for the web build, and it has no desktop reminders.
  return()
endif()
find_package(CURL REQUIRED)
target_link_libraries(pondra_game_services PUBLIC CURL::libcurl)

pkg_check_modules(LIBNOTIFY IMPORTED_TARGET libnotify)
if(LIBNOTIFY_FOUND)
  target_link_libraries(pondra_game_services PUBLIC PkgConfig::LIBNOTIFY)
  target_compile_definitions(pondra_game_services PRIVATE PONDRA_HAVE_LIBNOTIFY=1)
endif()
