# Batched compilation: each target's .cpp files are compiled up to sixteen at a time, each batch
# one compile that includes them, so that the Qt, standard and test-library headers are read,
# and the inline functions and templates they use compiled, once a batch instead of once a
# file. A whole build takes about half the time; an edit recompiles its batch. Sixteen files a
# batch compile in about 30% less time than twice eight (measured on the editor's tests), and
# leave enough batches to keep two cores busy. scripts/build turns it on; a plain configure
# leaves it off (one object per file, which is also what code tools read from
# compile_commands.json).
#
# The batch files include their sources by a path relative to themselves, never an absolute
# one, so that a batch compiled in one clone is served from the compiler cache in another.
# All files of a target then share one translation unit: the helpers of their anonymous
# namespaces must have names of their own within the target.
option(TAVRIN_UNITY "Compile each target's sources in batches" OFF)
set(TAVRIN_UNITY_BATCH 16 CACHE STRING "Source files per batch (0: the whole target in one)")

# Marks a target for batching; the batches are made at the end of the directory, once every
# source property (per-file definitions) has been set.
function(tavrin_unity target)
  if(TAVRIN_UNITY)
    # The arguments of a deferred call are read when it runs: the name goes in as text.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _tavrin_unity_batches [[${target}]])")
  endif()
endfunction()

function(_tavrin_unity_batches target)
  get_target_property(_sources ${target} SOURCES)
  set(_lots)
  foreach(_f IN LISTS _sources)
    if(NOT _f MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${_f}")
      set(_f "${CMAKE_CURRENT_SOURCE_DIR}/${_f}")
    endif()
    # A file with definitions or options of its own keeps its own compile.
    get_source_file_property(_defs "${_f}" COMPILE_DEFINITIONS)
    get_source_file_property(_opts "${_f}" COMPILE_OPTIONS)
    get_source_file_property(_seul "${_f}" SKIP_UNITY_BUILD_INCLUDE)
    # Only the tree's own files; the checkout's folder is compared as a path, never read as a
    # pattern (it may hold "+", brackets or parentheses).
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${_f}" NORMALIZE _du_projet)
    if(_defs OR _opts OR _seul OR NOT _du_projet)
      continue()
    endif()
    list(APPEND _lots "${_f}")
  endforeach()
  list(LENGTH _lots _n)
  if(_n LESS 2)
    return()
  endif()
  list(SORT _lots)
  set(_taille ${TAVRIN_UNITY_BATCH})
  if(_taille LESS_EQUAL 0)
    set(_taille ${_n})
  endif()
  set(_dossier "${CMAKE_CURRENT_BINARY_DIR}/${target}_lots")
  set(_contenu "")
  set(_dans 0)
  set(_numero 0)
  set(_ajouts)
  foreach(_f IN LISTS _lots)
    file(RELATIVE_PATH _rel "${_dossier}" "${_f}")
    string(APPEND _contenu "#include \"${_rel}\"\n")
    math(EXPR _dans "${_dans} + 1")
    if(_dans EQUAL _taille)
      _tavrin_unity_write("${_dossier}/lot_${_numero}.cpp" "${_contenu}")
      list(APPEND _ajouts "${_dossier}/lot_${_numero}.cpp")
      math(EXPR _numero "${_numero} + 1")
      set(_contenu "")
      set(_dans 0)
    endif()
  endforeach()
  if(_dans GREATER 0)
    _tavrin_unity_write("${_dossier}/lot_${_numero}.cpp" "${_contenu}")
    list(APPEND _ajouts "${_dossier}/lot_${_numero}.cpp")
  endif()
  set_source_files_properties(${_lots} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${_ajouts})
  set_source_files_properties(${_ajouts} PROPERTIES SKIP_AUTOGEN ON)
  # GCC warns about every test fixture of an anonymous namespace once it sits in an included file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Written only when the list changed, so that a new configure does not recompile every batch.
function(_tavrin_unity_write path contenu)
  if(EXISTS "${path}")
    file(READ "${path}" _avant)
    if(_avant STREQUAL contenu)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${contenu}")
endfunction()
