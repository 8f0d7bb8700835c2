# Holds generated code to what both peers rely on; run after every `thrift --gen cpp`.
# Each edit names the exact text it expects and how often, so a generator that writes
# anything else fails the build here instead of shipping clients that silently read
# past a wrong reply, a log that shows a password, or enums that cannot hold a value
# a peer sent.
#
#   cmake [-DSERVICE_SOURCE=<Svc.cpp> -DMETHOD_COUNT=<n>] [-DTYPES_SOURCE=<X_types.cpp>]
#         [-DENUM_HEADER=<X_types.h> -DENUM_COUNT=<n>] -P patchgenerated.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SERVICE_SOURCE AND NOT TYPES_SOURCE AND NOT ENUM_HEADER)
  message(FATAL_ERROR "patchgenerated: nothing to patch")
endif()
if(SERVICE_SOURCE AND NOT METHOD_COUNT)
  message(FATAL_ERROR "patchgenerated: METHOD_COUNT is required with SERVICE_SOURCE")
endif()

set(throw_invalid_data "throw ::apache::thrift::protocol::TProtocolException(::apache::thrift::protocol::TProtocolException::INVALID_DATA);")

# Replaces every <anchor> in <content_var> by <replacement>; fails unless it occurs
# exactly <expected> times.
function(replace_counted content_var anchor replacement expected what)
  string(LENGTH "${${content_var}}" before_len)
  string(REPLACE "${anchor}" "" stripped "${${content_var}}")
  string(LENGTH "${stripped}" stripped_len)
  string(LENGTH "${anchor}" anchor_len)
  math(EXPR found "(${before_len} - ${stripped_len}) / ${anchor_len}")
  if(NOT found EQUAL expected)
    message(FATAL_ERROR
      "patchgenerated: ${what}: expected ${expected} anchors, found ${found}.\n"
      "The generator's output changed; re-check the edit before building.")
  endif()
  string(REPLACE "${anchor}" "${replacement}" patched "${${content_var}}")
  set(${content_var} "${patched}" PARENT_SCOPE)
endfunction()

# As replace_counted, with <pattern> a regular expression (generated names carry counters
# that move whenever the interface changes).
function(replace_matching content_var pattern replacement expected what)
  # Counted through a marker: a match holding ';' would count as several list items.
  set(marker "@patchgenerated-match@")
  string(REGEX REPLACE "${pattern}" "${marker}" marked "${${content_var}}")
  string(REGEX MATCHALL "${marker}" matches "${marked}")
  list(LENGTH matches found)
  if(NOT found EQUAL expected)
    message(FATAL_ERROR
      "patchgenerated: ${what}: expected ${expected} matches, found ${found}.\n"
      "The generator's output changed; re-check the edit before building.")
  endif()
  string(REPLACE "${marker}" "${replacement}" patched "${marked}")
  set(${content_var} "${patched}" PARENT_SCOPE)
endfunction()

if(SERVICE_SOURCE)
file(READ "${SERVICE_SOURCE}" service)

# Synchronous client: a reply of another type or under another name is skipped whole
# and then refused, so the stream stays in step and no result is read from the next
# message. Both checks of every receive half end in this block (two per method).
set(sync_anchor
"    iprot_->skip(::apache::thrift::protocol::T_STRUCT);
    iprot_->readMessageEnd();
    iprot_->getTransport()->readEnd();
  }
")
set(sync_patched
"    iprot_->skip(::apache::thrift::protocol::T_STRUCT);
    iprot_->readMessageEnd();
    iprot_->getTransport()->readEnd();
    ${throw_invalid_data}
  }
")
math(EXPR sync_expected "2 * ${METHOD_COUNT}")
replace_counted(service "${sync_anchor}" "${sync_patched}" ${sync_expected} "synchronous client reply checks")

# Concurrent client: the generator already refuses a wrong name but reads on after a
# message of the wrong type; refuse it as well, leaving the sentry uncommitted.
set(concurrent_anchor
"      if (mtype != ::apache::thrift::protocol::T_REPLY) {
        iprot_->skip(::apache::thrift::protocol::T_STRUCT);
        iprot_->readMessageEnd();
        iprot_->getTransport()->readEnd();
      }
")
set(concurrent_patched
"      if (mtype != ::apache::thrift::protocol::T_REPLY) {
        iprot_->skip(::apache::thrift::protocol::T_STRUCT);
        iprot_->readMessageEnd();
        iprot_->getTransport()->readEnd();
        ${throw_invalid_data}
      }
")
replace_counted(service "${concurrent_anchor}" "${concurrent_patched}" ${METHOD_COUNT} "concurrent client reply type check")

file(WRITE "${SERVICE_SOURCE}" "${service}")
endif()

# Text form of the two login records: a fixed mask stands for the password, whatever
# it holds, so no log can show it.
if(TYPES_SOURCE)
  file(READ "${TYPES_SOURCE}" types)
  replace_counted(types
    "out << \", \" << \"m_password=\" << to_string(m_password);"
    "out << \", \" << \"m_password=\" << \"******\";"
    2 "password text form")
  # A combination's records are added as each one is read, not made at once for the
  # count the peer declared: the server's memory, and what the connection gate charges
  # as each record begins, follow what has arrived.
  replace_matching(types
    "            this->m_list_requestData\\.resize\\(_size[0-9]+\\);\n"
    "" 1 "combination records made as they are read")
  replace_matching(types
    "this->m_list_requestData\\[_i[0-9]+\\]\\.read\\(iprot\\)"
    "this->m_list_requestData.emplace_back().read(iprot)" 1 "combination records read in place")
  file(WRITE "${TYPES_SOURCE}" "${types}")
endif()

# Enums: values arrive as i32 and are kept unchanged even when not in the list, which
# an enum without a fixed underlying type cannot hold (its range ends at the next
# power of two). Fixing the type to int32_t makes every wire value representable.
if(ENUM_HEADER)
  if(NOT ENUM_COUNT)
    message(FATAL_ERROR "patchgenerated: ENUM_COUNT is required with ENUM_HEADER")
  endif()
  file(READ "${ENUM_HEADER}" header)
  replace_counted(header "\n  enum type {\n" "\n  enum type : int32_t {\n" ${ENUM_COUNT} "enum underlying type")
  file(WRITE "${ENUM_HEADER}" "${header}")
endif()
