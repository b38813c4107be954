// The name registry of a make: the words the compiler and the controller
// reserve, and every name declared so far. No name may be declared twice or
// be a reserved word; names compare without regard to letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qmx {

// Fills the registry afresh: the 93 reserved words and the one declared name
// "noonewilleverhavethisvariable".
void Init_Dupe_Check();
// A module window's name: when it clashes, shows "<first declaration> is a
// duplicate Name" or "<keyword> is a duplicate Keyword" (OK only) and gives
// true; otherwise registers a non-empty Name and gives false.
bool Check_Dupe_Name(const std::string& Name);
// A DIM name of the compiler: true for a reserved word or a registered name,
// without a message; otherwise registers a non-empty Name and gives false.
bool Check_Dupe_Var(const std::string& Name);
// Whether Check_Dupe_Var would refuse Name now (a reserved word or a name
// registered so far), without registering it.
bool Is_Dupe_Var(const std::string& Name);
// Whether Name is one of the reserved words, letter case aside.
bool Is_Reserved_Word(std::string_view Name);
// Appends to the declared names, without any test.
void Add_Name(const std::string& Name);
// Appends to the reserved words, without any test.
void Add_Keyword(const std::string& Name);

// The lists as they stand, in registration order (for inspection).
const std::vector<std::string>& Dupe_Declared_Names();
const std::vector<std::string>& Dupe_Keywords();

}  // namespace qmx
