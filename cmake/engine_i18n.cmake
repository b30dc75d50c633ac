# The localisation table: texts by key path for the current language.
pondra_module(pondra_engine_i18n engine/i18n pondra_engine_core)
pondra_tests(test_engine_i18n tests/engine/i18n pondra_engine_i18n)
