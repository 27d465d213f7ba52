// The report: the lines that go to the printer and the clipboard.
#pragma once
