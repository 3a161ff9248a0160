# Run as a CTest set-up (cmake -DQM_REPORTS_DIR=<folder> -P EmptyReports.cmake): the play-through
# reports' folder, emptied and made again.
if(NOT QM_REPORTS_DIR)
  message(FATAL_ERROR "QM_REPORTS_DIR names no folder")
endif()
file(REMOVE_RECURSE ${QM_REPORTS_DIR})
file(MAKE_DIRECTORY ${QM_REPORTS_DIR})
