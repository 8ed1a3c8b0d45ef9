# What every target of the project is built with.

include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Records and descriptions are written with designated initialisers that name only what differs.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor
                    -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlapping copies inside std::string where there are none (its bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(VORNASK_SANITIZERS)
    add_compile_options(-fsanitize=${VORNASK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VORNASK_SANITIZERS})
endif()

# One of the three shared libraries, known to its users as vornask::<name>, with all the headers of include_dir.
function(vornask_add_library name file_name include_dir)
    add_library(vornask_${name} SHARED ${ARGN})
    add_library(vornask::${name} ALIAS vornask_${name})
    set_target_properties(vornask_${name} PROPERTIES OUTPUT_NAME ${file_name} EXPORT_NAME ${name}
                          VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH $ORIGIN
                          VERIFY_INTERFACE_HEADER_SETS ON)
    target_compile_features(vornask_${name} PUBLIC cxx_std_20)

    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${include_dir}/*.h)
    target_sources(vornask_${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${include_dir} FILES ${headers})
    install(TARGETS vornask_${name} EXPORT Vornask FILE_SET HEADERS INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endfunction()
