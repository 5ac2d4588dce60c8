# Everything comes from the system; scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile ogg)  # ogg, for walking a file's pages
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)  # for the tests' sound files
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(RAPIDJSON REQUIRED RapidJSON)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_file(PELLORA_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
