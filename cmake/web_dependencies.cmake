# Dependencies of the browser build. SDL2, SDL2_image, SDL2_ttf and SDL2_mixer
# are the static libraries scripts/web-libs.sh builds (pass the folder it
# prints as BT_WEB_LIBS); the header-only libraries are Debian's, copied, because
# putting /usr/include on the include path would hide Emscripten's C++ library.
set(BT_TESTS OFF)
set(BT_DESKTOP OFF)  # no window of its own: the page is the window
set(BT_BENCH OFF)

set(BT_WEB_INCLUDE "${CMAKE_BINARY_DIR}/system-headers")
foreach(dir nlohmann CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(COPY "/usr/include/${dir}" DESTINATION "${BT_WEB_INCLUDE}")
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${BT_WEB_INCLUDE}")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${BT_WEB_INCLUDE}")

set(BT_WEB_LIBS "" CACHE PATH "Folder of the browser's SDL libraries (scripts/web-libs.sh)")
if(NOT EXISTS "${BT_WEB_LIBS}/lib/cmake/SDL2")
  message(FATAL_ERROR "BT_WEB_LIBS must name the folder scripts/web-libs.sh prints")
endif()
# Emscripten's sysroot has package files of its own for SDL2 (for its
# downloadable ports), which must not be the ones found.
foreach(pkg SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  set(${pkg}_DIR "${BT_WEB_LIBS}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
endforeach()
# FreeType comes in through SDL2_ttf's package file, found by CMake's own
# search, whose answer stays in the cache: it must follow BT_WEB_LIBS too (a
# new build of the libraries is a new folder).
set(FREETYPE_LIBRARY_RELEASE "${BT_WEB_LIBS}/lib/libfreetype.a" CACHE FILEPATH "" FORCE)
set(FREETYPE_INCLUDE_DIR_freetype2 "${BT_WEB_LIBS}/include/freetype2" CACHE PATH "" FORCE)
set(FREETYPE_INCLUDE_DIR_ft2build "${BT_WEB_LIBS}/include/freetype2" CACHE PATH "" FORCE)
list(APPEND CMAKE_FIND_ROOT_PATH "${BT_WEB_LIBS}")
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image reads PNG with its built-in stb_image, yet its package file asks
# for libpng all the same; an empty stand-in answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# Code generation, each choice measured against the native build on the same
# seeded run (bench/browser_bench.mjs --ratio) and in the page:
# - the game reports bad files and scripts with exceptions; WebAssembly's own
#   exception handling costs nothing until something throws, where Emscripten's
#   default emulates it in JavaScript around every call that may throw (the
#   call goes out of wasm and back);
# - link-time optimisation across the game's libraries (-O3 comes with Release);
# - float-to-int conversions that do not trap, bulk memory copies and sign
#   extension: every browser with WebAssembly exceptions has them too.
set(BT_WEB_CODEGEN -fwasm-exceptions -flto -mnontrapping-fptoint -mbulk-memory -msign-ext)
add_compile_options(${BT_WEB_CODEGEN})
add_link_options(${BT_WEB_CODEGEN})
