# Writes the service worker with the list of files it keeps and a digest of
# them, so that every build that changes one of them is a new worker.
#   cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -DFILES=<a;b;...> -P stamp_sw.cmake
set(digests "")
set(names "")
foreach(f ${FILES})
  file(SHA256 "${SITE}/${f}" d)
  string(APPEND digests "${d}")
  # The page is kept as the address it is visited at.
  if(f STREQUAL "index.html")
    set(f "./")
  endif()
  list(APPEND names "'${f}'")
endforeach()
string(SHA256 BT_SITE_VERSION "${digests}")
string(SUBSTRING "${BT_SITE_VERSION}" 0 16 BT_SITE_VERSION)
list(JOIN names ", " BT_SITE_FILES)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
