// Channel records carry the project type and owner kind that their owning
// module gives them; these helpers bind a record as an owner does.
#pragma once

#include "base/ProjectType.h"
#include "project/OwnerKind.h"

namespace qmx::test {

// Binds a record as its owning module does: to the project's type and to
// the owner's kind.
template <class Record>
Record& Bind(Record& record, ProjectType type, OwnerKind owner) {
  record.Type = type;
  record.Owner = owner;
  return record;
}

// A new record bound to a project type and an owner kind.
template <class Record>
Record Bound(ProjectType type, OwnerKind owner) {
  Record record;
  Bind(record, type, owner);
  return record;
}

// The project type stored under a code (101, 7 or 0) in a table of cases.
inline ProjectType TypeOf(int code) { return ProjectTypeFromCode(code).value(); }

}  // namespace qmx::test
