# Writes the sizes of what the page downloads. Its progress bar cannot ask the server, which may be compressing them.
set(sizes "{}")
foreach(name tamberlo.wasm tamberlo.js assets.data assets.js)
    file(SIZE ${CMAKE_CURRENT_BINARY_DIR}/${name} size)
    string(JSON sizes SET ${sizes} ${name} ${size})
endforeach()
file(WRITE sizes.json "${sizes}\n")
