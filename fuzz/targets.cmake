# The fuzz targets, each a file fuzz/<name>.cpp, and the libraries its reader
# lives in. The libFuzzer build (fuzz/) and the replay test (tests/fuzz/) share
# this list.
set(SUITE_FUZZ_TARGETS
    config_xml
    profile_file
    template_file
    package_file
    custom_settings
    command_line
    jpeg_walk
    bmp_reader
    mount_table
    sd_settings)

set(SUITE_FUZZ_LIBS_config_xml parvane_model)
set(SUITE_FUZZ_LIBS_profile_file platform)
set(SUITE_FUZZ_LIBS_template_file tessmark_model)
set(SUITE_FUZZ_LIBS_package_file parvane_model)
set(SUITE_FUZZ_LIBS_custom_settings common)
set(SUITE_FUZZ_LIBS_command_line common)
set(SUITE_FUZZ_LIBS_jpeg_walk tessmark_model)
set(SUITE_FUZZ_LIBS_bmp_reader common)
set(SUITE_FUZZ_LIBS_mount_table platform)
set(SUITE_FUZZ_LIBS_sd_settings launcher)
