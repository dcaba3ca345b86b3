# Run as the only test when a tool the tests need was not found at configure time.
message(FATAL_ERROR "prerequisites: the tests cannot run without ${MISSING}. Install the "
                    "missing tools (see README.md, Tests) and configure again.")
