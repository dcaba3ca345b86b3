/* firmware layout */
OUTPUT_FORMAT(elf32-littlearm)
OUTPUT_ARCH(arm)
ENTRY(reset_handler)

MEMORY
{
  FLASH (rx) : ORIGIN = 0x08000000, LENGTH = 512K
  RAM (rwx) : ORIGIN = 0x20000000, LENGTH = 128K,
  CCM (rw) : org = 0x10000000, l = 64K
}

_stack_size = 0x1000;
_heap_size = DEFINED(_heap_size) ? _heap_size : 0x800;
_estack = ORIGIN(RAM) + LENGTH(RAM);
_flags = 1 << 4 | 3 & ~1 ^ 8;
_check = (2 + 3) * 4 - 10 / 3 % 2 == 19 && !0 || 0;

SECTIONS
{
  .isr_vector : { KEEP(*(.isr_vector)) } > FLASH
  .text ALIGN(4) : AT(0x08000400)
  {
    *(.text .text.*)
    *(SORT(.rodata*))
    crt0.o(.init)
    _etext = .;
    . += 16;
  } > FLASH =0xff
  .data : { _sdata = .; *(.data*); _edata = .; } > RAM AT > FLASH
  .bss (NOLOAD) : { *(.bss) *(COMMON) FILL(0x90) } > RAM
  PROVIDE(end = .);
  PROVIDE(_stack_size = 0x2000);
  .heap ALIGN(_etext, 0x100) : { . = . + _heap_size; } > RAM
  /DISCARD/ : { libc.a ( * ) }
}
_stack_size <<= 1;
_stack_size |= 1;
ASSERT(_stack_size > 0x100, stack_too_small);
ASSERT(_estack < 0x20000000, out_of_ram);
