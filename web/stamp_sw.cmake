# Writes the service worker with the digest of the files it keeps, so that
# every build that changes one of them is a new worker.
#   cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -P stamp_sw.cmake
set(digests "")
foreach(f index.html rewarded_video.js blobtank.js blobtank.wasm blobtank.data manifest.webmanifest icon.svg icon-192.png icon-512.png)
  file(SHA256 "${SITE}/${f}" d)
  string(APPEND digests "${d}")
endforeach()
string(SHA256 BT_SITE_VERSION "${digests}")
string(SUBSTRING "${BT_SITE_VERSION}" 0 16 BT_SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
