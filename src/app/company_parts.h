#pragma once
// The parts of the program that bring their table objects into every company it opens. The
// one place that knows them all, in the order their tables open.

namespace shell::company {
class CompanyData;
}

void addCompanyParts(shell::company::CompanyData& company);
