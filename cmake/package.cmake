# What find_package(Vornask) finds after cmake --install.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vornask)
install(EXPORT Vornask NAMESPACE vornask:: FILE VornaskConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VornaskConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VornaskConfigVersion.cmake DESTINATION ${package_dir})
