# Lays the demo deployment's files into the program folder of the build.
# LANGUE=en lays the English deployment: English samples and settings ("langue=en").
function(copie_fichiers source cible)
  file(GLOB fichiers LIST_DIRECTORIES false "${source}/*")
  file(MAKE_DIRECTORY "${cible}")
  foreach(f IN LISTS fichiers)
    get_filename_component(nom "${f}" NAME)
    file(COPY_FILE "${f}" "${cible}/${nom}" ONLY_IF_DIFFERENT)
  endforeach()
endfunction()

copie_fichiers("${SOURCE}/ressourc" "${CIBLE}/ressourc")
copie_fichiers("${SOURCE}/ressourc/en" "${CIBLE}/ressourc/en")
if(LANGUE STREQUAL "en")
  file(COPY_FILE "${SOURCE}/en/VEK.INI" "${CIBLE}/ressourc/VEK.INI" ONLY_IF_DIFFERENT)
  set(exemples "${SOURCE}/en/EXO")
else()
  set(exemples "${SOURCE}/EXO")
endif()

# Sample exercises are laid only where none is, so that a teacher's changes survive a rebuild.
file(MAKE_DIRECTORY "${CIBLE}/EXO")
file(GLOB exercices LIST_DIRECTORIES false "${exemples}/*")
foreach(f IN LISTS exercices)
  get_filename_component(nom "${f}" NAME)
  if(NOT EXISTS "${CIBLE}/EXO/${nom}")
    file(COPY_FILE "${f}" "${CIBLE}/EXO/${nom}")
  endif()
endforeach()
