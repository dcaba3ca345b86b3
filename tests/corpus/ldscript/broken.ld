x = 4 / 0;
ENTRY(start
MEMORY { ROM (rx) : ORIGIN = 0, LENGTH = 4K }
y = 3 +;
SECTIONS
{
  .text : { *(.text) } > ROM
  .bad : { *(.data }
  .ok : { *(.ok) }
}
z = y + 1;
