# Gathers the packages that the deb, windows and web presets built into one
# folder, with the source archive, the site as an archive and SHA256SUMS
# (cmake/dist.cmake runs it, in the source folder):
#   cmake -DCPACK=cpack -DRELEASE=folder -DVERSION=1.0 -DEPOCH=seconds -P dist-collect.cmake
# The site's archive is made as cmake/repack.cmake makes CPack's again: its
# files in the order of their names, owned by no one, writable by their
# owner only, every time the last commit's.
file(REMOVE_RECURSE ${RELEASE})
file(MAKE_DIRECTORY ${RELEASE})
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(built build-deb/legnagyobb_${VERSION}_${architecture}.deb build-windows/legnagyobb-${VERSION}-win64.zip
          build-windows/legnagyobb-${VERSION}-win64.msi build-web/legnagyobb.html)
foreach(file IN LISTS built)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "dist: ${file} was not built")
  endif()
  get_filename_component(name ${file} NAME)
  file(COPY_FILE ${file} ${RELEASE}/${name})
endforeach()

set(site legnagyobb-${VERSION}-site)
execute_process(COMMAND env LC_ALL=C tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
                        --mode=u+rwX,go+rX,go-w --mtime=@${EPOCH} --transform=s,^site,${site}, -cf - site
                COMMAND gzip -9n
                WORKING_DIRECTORY build-web OUTPUT_FILE ${RELEASE}/${site}.tar.gz COMMAND_ERROR_IS_FATAL ANY)

# The source archive, from the deb build's CPack configuration; its own
# folder of CPack's is left beside the release folder.
get_filename_component(release_parent ${RELEASE} DIRECTORY)
execute_process(COMMAND ${CPACK} --config build-deb/CPackSourceConfig.cmake -B ${release_parent}/source
                COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${release_parent}/source/legnagyobb-${VERSION}-Source.tar.gz
     ${RELEASE}/legnagyobb-${VERSION}-Source.tar.gz)

# SHA256SUMS as sha256sum writes it, for sha256sum -c: each file's hash,
# two spaces and its name, in the order of their names.
set(packages legnagyobb_${VERSION}_${architecture}.deb legnagyobb-${VERSION}-win64.zip
             legnagyobb-${VERSION}-win64.msi legnagyobb.html ${site}.tar.gz legnagyobb-${VERSION}-Source.tar.gz)
list(SORT packages)
set(sums "")
foreach(package IN LISTS packages)
  file(SHA256 ${RELEASE}/${package} hash)
  string(APPEND sums "${hash}  ${package}\n")
endforeach()
file(WRITE ${RELEASE}/SHA256SUMS "${sums}")
message(STATUS "dist: ${RELEASE}")
